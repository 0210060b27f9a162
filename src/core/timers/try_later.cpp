#include "core/timers/try_later.h"

#include "core/timers/time_mgr.h"

namespace Zelvik {

void TryLater(Seconds delay, Action action) {
  TimeMgr::Instance().ActionUpdate(
      [delay, action = std::move(action), passed = 0.f](float deltaTime) mutable {
        passed += deltaTime;
        if (passed <= delay.count()) return false;
        try {
          action();
        } catch (const std::exception&) {
          // It is not tried again.
        }
        return true;
      });
}

}  // namespace Zelvik
