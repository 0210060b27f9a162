#pragma once

#include "sdk/devpanel/dev_items.h"

namespace Zelvik::Develope {

/// A page: its items fill columns from the top, in a view that scrolls.
class DevPannel : public NamedDevItem, public IDevGUIContainer {
 public:
  /// It is laid out for the way the screen is held now.
  explicit DevPannel(std::string nameID);

  const std::vector<DevItem>& GetContents() const override { return contents_; }
  void AddContent(DevItem content) override;
  IDevGUIRenderer* FindChild(const std::string& nameID) const override;

  /// A page has its own place, whatever the rectangle.
  void OnGUI(const Rect& rect) override;
  /// Within the scrolled content.
  Rect ItemRect(int index) const;

  float btnWidth = 200, btnHeight = 50, btnSpacing = 10;
  int perColumnShowCount = 15;  ///< 0: one column holds them all
  float ScrollViewY = 100, ScrollViewW = 640, ScrollViewH = 1138;

 private:
  std::vector<DevItem> contents_;
};

}  // namespace Zelvik::Develope
