#pragma once

#include <any>
#include <functional>
#include <vector>

#include "core/events/event_owner.h"

namespace Zelvik::SDK {

enum class NotificationName { RefreshGlod, RefreshLanguage };

/// The older kit's hub. It catches nothing: an observer that throws ends the send. Main thread only.
class NotificationCenter {
 public:
  using Observer = std::function<void(const std::any& args)>;

  static NotificationCenter& Instance();

  void addObserver(Observer action, EventOwner regTaget, NotificationName enumName);
  void RemoveObserver(const EventOwner& regTaget);
  void DoNotificationCenter(NotificationName enumName, const std::any& args = {}) const;

 private:
  struct NotCenterStruct {
    NotificationName name;
    EventOwner regTaget;
    Observer action;
  };
  std::vector<std::shared_ptr<NotCenterStruct>> observers_;
};

}  // namespace Zelvik::SDK
