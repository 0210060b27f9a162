#pragma once

#include "engine/input/pointer.h"
#include "engine/time/routine.h"
#include "game/operations/operation_base.h"

namespace Brisel1 {

/// Changes the scene and nothing else.
class OperationClick : public OperationBase, public ClickHandler {
 public:
  // After a wrong tap: a hint (only while that item is selected, if one is named), and an image for 4 s.
  std::string m_CantDoTopText, m_SelectItemTipName;
  Ref<Image> m_showHideImage;

  void OnPointerClick(const PointerEvent& event) override;

 private:
  Routine hiding_;
};

/// Gives and takes items, changes the scene and sets its flag.
class OperationGet : public OperationBase, public ClickHandler {
 public:
  void OnPointerClick(const PointerEvent& event) override;
};

/// The same, but first fails the mission unless its condition holds.
class OperationItem : public OperationGet {
 public:
  void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace Brisel1
