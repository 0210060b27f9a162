#pragma once

#include <string>

#include "game/locks/lock_base.h"

namespace Brisel1 {

class Window_Bag;

/// Offers to open the lock of its node for gold, for as long as that lock is shown and shut.
class ComponentSkip : public Component {
 public:
  std::string m_SkipID;  ///< the preference that remembers the payment
  int m_Consume = 10;

  void OnCreate() override { m_Lock = node().GetComponent<LockBase>(); }
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  Ref<LockBase> m_Lock;
  Ref<Window_Bag> bag_;  ///< may go first when the game quits
};

}  // namespace Brisel1
