/*
 * Shows a page as a heading strip above a scroll view, with each item placed by its index alone.
 */
#include "sdk/devpanel/dev_pannel.h"

#include <algorithm>

#include "engine/app/screen.h"
#include "sdk/devpanel/dev_draw.h"

namespace Zelvik::Develope {

DevPannel::DevPannel(std::string nameID) : NamedDevItem(std::move(nameID)) {
  // A portrait or square screen keeps the header's defaults. Nine rows of 60 units need 540, while
  // fifteen would need 900, more than a landscape screen's 640.
  if (ScreenSize().x <= ScreenSize().y) return;
  ScrollViewY = 30;
  ScrollViewW = 1136;
  ScrollViewH = 640;
  perColumnShowCount = 9;
}

void DevPannel::AddContent(DevItem content) {
  if (std::ranges::count(contents_, content) == 0) contents_.push_back(std::move(content));
}

IDevGUIRenderer* DevPannel::FindChild(const std::string& nameID) const {
  const auto found = std::ranges::find(contents_, nameID, &IDevGUIRenderer::NameID);
  return found == contents_.end() ? nullptr : found->get();
}

void DevPannel::OnGUI(const Rect&) {
  // Taken before drawing, so an item added by a click first appears in the next pass.
  const int count = static_cast<int>(contents_.size());
  const int columns = perColumnShowCount > 0 ? count / perColumnShowCount + 1 : 1;
  const Rect view{{0, ScrollViewY}, {ScrollViewW, ScrollViewY + ScrollViewH}};
  DevDraw::Heading({{0, 0}, {ScrollViewW, ScrollViewY}}, nameID_);
  DevDraw::ScrollView(this, view, {btnWidth * static_cast<float>(columns), ScrollViewH}, [&] {
    // By index, because a button may add to its page.
    for (int i = 0; i < count; ++i)
      DevDraw::Scope(contents_[i].get(), [&] { contents_[i]->OnGUI(ItemRect(i)); });
  });
}

Rect DevPannel::ItemRect(int index) const {
  // With 9 to a column, item 10 is in column 1, row 1, at (210, 60). With 0 to a column, the test
  // avoids a division by zero.
  const int column = perColumnShowCount > 0 ? index / perColumnShowCount : 0;
  const int row = index - column * perColumnShowCount;
  const Vec2 corner{static_cast<float>(column) * (btnWidth + btnSpacing),
                    static_cast<float>(row) * (btnHeight + btnSpacing)};
  return {corner, corner + Vec2{btnWidth, btnHeight}};
}

}  // namespace Zelvik::Develope
