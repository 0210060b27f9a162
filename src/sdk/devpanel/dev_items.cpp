/*
 * Draws each item through DevDraw and acts at once on what the call reports, so a click runs
 * inside the page's own drawing pass.
 */
#include "sdk/devpanel/dev_items.h"

#include "sdk/devpanel/dev_draw.h"
#include "sdk/devpanel/dev_gui_renderer.h"

namespace Zelvik::Develope {

void BaseDevButton::OnGUI(const Rect& rect) {
  if (DevDraw::Button(rect, nameID_)) OnClick();
}

void DevButtonDelegate::OnClick() {
  if (onClick) onClick();
}

void DevButtonDelegate::OnGUI(const Rect& rect) {
  BaseDevButton::OnGUI(rect);
  // Drawn from the next pass on; "Game/Speed: 2" shows as "Speed: 2", and NameID changes with it.
  if (getName) nameID_ = DevelopeButtonRegister::SplitPath(getName()).name;
}

void DevButtonNext::Next() { DevGUIRenderer::SetPannel(next_.get()); }

void DevButtonBack::Back() {
  previous_ ? DevGUIRenderer::SetPannel(previous_) : DevGUIRenderer::ToggleVisible(false);
}

void DevLabel::OnGUI(const Rect& rect) { DevDraw::Label(rect, Caption()); }

void DevInput::OnGUI(const Rect& rect) {
  if (DevDraw::TextField(rect, m_Input) && onInputComplete) onInputComplete(m_Input);
}

}  // namespace Zelvik::Develope
