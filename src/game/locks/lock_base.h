#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "game/mission/event_trigger.h"
#include "game/mission/pop_base.h"

namespace Brisel1 {

/// A puzzle in a pop-up. The player taps or drags its triggers until their state equals the key.
class LockBase : public BagPopBase {
 public:
  int m_Step = 1;
  std::vector<Ref<Image>> m_Triggers;
  bool m_LockOpend = false;

  // What opening it does.
  std::string m_OperationName;  ///< the flag that it sets
  bool m_CompleteClose = false;
  std::vector<std::string> m_DeleteItemNames, m_GetItemNames;
  std::vector<Ref<Image>> m_RayCast, m_InRayCast;    ///< start and stop taking taps
  std::vector<Ref<Image>> m_Visiable, m_InVisiable;  ///< appear and vanish
  std::vector<EventTrigger> UseEvents;
  std::string m_OpenSound;

  /// Only the first call wires the triggers and sets the puzzle up.
  void Init(const std::vector<std::string>& itemName) override;
  /// Does nothing when it is open already.
  virtual void LockOpen();
  virtual void Btn_TriggerClick(int /*index*/) {}

 protected:
  /// Brings the puzzle into its starting state.
  virtual void SetUp() {}
};

}  // namespace Brisel1
