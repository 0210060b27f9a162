#pragma once

#include "sdk/devpanel/dev_items.h"

namespace Zelvik::Develope {

/// A module's share of the panel; see `DevGUIRenderer::Register`. It lives for the run. In a path every
/// segment but the last names a page, and the last one the item.
class DevelopeButtonRegister {
 public:
  virtual ~DevelopeButtonRegister() = default;

  /// The page of its items; empty for the root page.
  virtual std::string foldRoot() const = 0;
  /// Lower ones add their items first.
  virtual int index() const = 0;
  virtual void Init() = 0;

  struct Path {
    std::string folder, name;
  };
  std::string PathCombine(const std::string& subPath) const;
  static Path SplitPath(const std::string& origin);

  void AddDelegateButton(const std::string& subPath, Action onClick);
  /// The path is what `setLabelText` gives now; the caption follows it.
  void AddDelegateButton(TextSource setLabelText, Action onClick);
  void AddLabel(const std::string& subPath, TextSource setLabelText);
  /// Without `onClick`, only the label.
  void AddDelegateButtonWithLabel(const std::string& subPath, TextSource labelSet, Action onClick);
  void AddInput(const std::string& subPath, TextAction onInputComplete);
  void AddInput(const std::string& subPath, std::string defaultInput, TextAction onInputComplete);

 private:
  template <class Item, class... Args>
  void Add(const std::string& subPath, Args... args);
};

}  // namespace Zelvik::Develope
