#pragma once

#include <string>
#include <vector>

#include "core/namespaces.h"
#include "engine/scene/component.h"

namespace Brisel1 {

/// A pop-up. It waits, inactive, in its mission's template and moves to the pop-up layer when it opens.
class PopBase : public Component {
 public:
  bool m_ShowBG = true;  ///< dims the scene
  bool m_Init = false;

  virtual void Init(const std::vector<std::string>& /*Paramters*/) { m_Init = true; }
  virtual void Btn_Open();
  /// Closes the newest open pop-up.
  virtual void Btn_Close();
  virtual void Open();
  virtual void Close() { SetActive(false); }

  void Start() override;
};

/// A pop-up that an item of the bag opens; its template is named like the item.
class BagPopBase : public PopBase {
 public:
  std::string m_BagItemName;  ///< empty for one that is placed in a mission
  bool m_IsDelete = false;    ///< closing it uses the item up

  void Init(const std::vector<std::string>& paramter) override;
  void Close() override;
};

}  // namespace Brisel1
