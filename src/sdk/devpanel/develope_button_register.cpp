/*
 * Turns a module's relative paths into items on pages. The public calls end in the template `Add`,
 * which prefixes the module's folder, splits off the item's name and hands the rest to
 * `DevViewMaker`.
 */
#include "sdk/devpanel/develope_button_register.h"

#include "sdk/devpanel/dev_view_maker.h"

namespace Zelvik::Develope {

std::string DevelopeButtonRegister::PathCombine(const std::string& subPath) const {
  return foldRoot().empty() ? subPath : foldRoot() + "/" + subPath;
}

DevelopeButtonRegister::Path DevelopeButtonRegister::SplitPath(const std::string& origin) {
  const std::size_t slash = origin.rfind('/');
  if (slash == std::string::npos) return {"", origin};
  // "A//b" gives "A" and "b", since the whole run of slashes is cut. For "/b" the search finds
  // nothing, and npos + 1 wraps to 0, which leaves the folder empty.
  return {origin.substr(0, origin.find_last_not_of('/', slash) + 1), origin.substr(slash + 1)};
}

template <class Item, class... Args>
void DevelopeButtonRegister::Add(const std::string& subPath, Args... args) {
  const Path path = SplitPath(PathCombine(subPath));
  DevViewMaker::AddContent(path.folder, std::make_shared<Item>(path.name, std::move(args)...));
}

void DevelopeButtonRegister::AddDelegateButton(const std::string& subPath, Action onClick) {
  Add<DevButtonDelegate>(subPath, std::move(onClick));
}

void DevelopeButtonRegister::AddDelegateButton(TextSource setLabelText, Action onClick) {
  // Called at once, so `setLabelText` must not be empty here. The copy kept by the button changes
  // its caption only; the button stays on its first page.
  Add<DevButtonDelegate>(setLabelText(), std::move(onClick), setLabelText);
}

void DevelopeButtonRegister::AddLabel(const std::string& subPath, TextSource setLabelText) {
  Add<DevLabel>(subPath, std::move(setLabelText));
}

void DevelopeButtonRegister::AddDelegateButtonWithLabel(const std::string& subPath, TextSource labelSet,
                                                        Action onClick) {
  // "Volume" gives a label named "Volumelabel" and a button named "Volume", so a search by name
  // can tell them apart.
  AddLabel(subPath + "label", std::move(labelSet));
  if (onClick) AddDelegateButton(subPath, std::move(onClick));
}

void DevelopeButtonRegister::AddInput(const std::string& subPath, TextAction onInputComplete) {
  AddInput(subPath, "", std::move(onInputComplete));
}

void DevelopeButtonRegister::AddInput(const std::string& subPath, std::string defaultInput,
                                      TextAction onInputComplete) {
  Add<DevInput>(subPath, std::move(onInputComplete), std::move(defaultInput));
}

}  // namespace Zelvik::Develope
