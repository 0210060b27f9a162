#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/namespaces.h"
#include "engine/base/geometry.h"

// The developer panel is a tree of pages of items. Its units are those of a screen of 640 by 1138 (or 1138 by
// 640), from the upper left, with y pointing down.
namespace Zelvik::Develope {

/// An item on a page.
class IDevGUIRenderer {
 public:
  virtual ~IDevGUIRenderer() = default;
  /// Its name, which is also its caption.
  virtual const std::string& NameID() const = 0;
  /// Draws it there and handles its input.
  virtual void OnGUI(const Rect& rect) = 0;
};
using DevItem = std::shared_ptr<IDevGUIRenderer>;

/// A page. It lasts for the run.
class IDevGUIContainer {
 public:
  virtual ~IDevGUIContainer() = default;
  virtual const std::vector<DevItem>& GetContents() const = 0;
  /// Ignores an item that is on the page already.
  virtual void AddContent(DevItem content) = 0;
  /// The first of that name, or null.
  virtual IDevGUIRenderer* FindChild(const std::string& nameID) const = 0;
};

/// A button that leads to another page. The pages may be null.
class IDevGUILinkerCommand {
 public:
  virtual ~IDevGUILinkerCommand() = default;
  virtual void Back() = 0;
  virtual void Next() = 0;
  virtual IDevGUIContainer* PrevPannel() const = 0;
  virtual IDevGUIContainer* NextPannel() const = 0;
};

class IDevGUILayoutButton {
 public:
  virtual ~IDevGUILayoutButton() = default;
  virtual void OnClick() = 0;
};

}  // namespace Zelvik::Develope
