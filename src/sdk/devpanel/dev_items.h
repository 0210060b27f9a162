#pragma once

#include <functional>

#include "engine/base/action.h"
#include "sdk/devpanel/dev_interfaces.h"

// What can stand on a page. Every function that an item takes may be empty.
namespace Zelvik::Develope {

using TextSource = std::function<std::string()>;
using TextAction = std::function<void(const std::string&)>;

class NamedDevItem : public IDevGUIRenderer {
 public:
  explicit NamedDevItem(std::string nameID) : nameID_(std::move(nameID)) {}
  const std::string& NameID() const override { return nameID_; }

 protected:
  std::string nameID_;
};

class BaseDevButton : public NamedDevItem, public IDevGUILayoutButton {
 public:
  using NamedDevItem::NamedDevItem;
  void OnGUI(const Rect& rect) override;
};

class DevButtonDelegate : public BaseDevButton {
 public:
  /// The caption follows the last segment of the path that `name` gives.
  DevButtonDelegate(std::string nameID, Action click, TextSource name = {})
      : BaseDevButton(std::move(nameID)), onClick(std::move(click)), getName(std::move(name)) {}
  void OnClick() override;
  void OnGUI(const Rect& rect) override;

 private:
  Action onClick;
  TextSource getName;
};

/// Owns the page that it opens.
class DevButtonNext : public BaseDevButton, public IDevGUILinkerCommand {
 public:
  DevButtonNext(std::string nameID, std::shared_ptr<IDevGUIContainer> next)
      : BaseDevButton(std::move(nameID)), next_(std::move(next)) {}
  void OnClick() override { Next(); }
  void Back() override {}
  void Next() override;
  IDevGUIContainer* PrevPannel() const override { return nullptr; }
  IDevGUIContainer* NextPannel() const override { return next_.get(); }

 private:
  std::shared_ptr<IDevGUIContainer> next_;
};

/// Without a page to go back to, it closes the panel.
class DevButtonBack : public BaseDevButton, public IDevGUILinkerCommand {
 public:
  DevButtonBack(std::string nameID, IDevGUIContainer* previous)
      : BaseDevButton(std::move(nameID)), previous_(previous) {}
  void OnClick() override { Back(); }
  void Back() override;
  void Next() override {}
  IDevGUIContainer* PrevPannel() const override { return previous_; }
  IDevGUIContainer* NextPannel() const override { return nullptr; }

 private:
  IDevGUIContainer* previous_;
};

class DevLabel : public NamedDevItem {
 public:
  DevLabel(std::string nameID, TextSource name) : NamedDevItem(std::move(nameID)), getName(std::move(name)) {}
  std::string Caption() const { return getName ? getName() : nameID_; }
  void OnGUI(const Rect& rect) override;

 private:
  TextSource getName;
};

class DevInput : public NamedDevItem {
 public:
  /// `changed` hears every change, not only the last.
  DevInput(std::string nameID, TextAction changed, std::string defaultInput = {})
      : NamedDevItem(std::move(nameID)),
        onInputComplete(std::move(changed)),
        m_Input(std::move(defaultInput)) {}
  void OnGUI(const Rect& rect) override;

 private:
  TextAction onInputComplete;
  std::string m_Input;
};

}  // namespace Zelvik::Develope
