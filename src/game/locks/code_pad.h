#pragma once

#include "game/locks/lock_base.h"

namespace Brisel1 {

/// A code pad: each trigger types its index.
class LockClickBase : public LockBase {
 public:
  std::string m_Key;
  std::string m_MyKey;  ///< typed so far
  /// One of them lights for each character typed.
  std::vector<Ref<Node>> m_Lamps;

  void Btn_TriggerClick(int index) override;

 private:
  void Refuse();
};

}  // namespace Brisel1
