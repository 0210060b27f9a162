/*
 * Keeps observers in one list, in the order they were added, and calls those whose name matches.
 */
#include "core/events/notification_center.h"

#include <algorithm>

#include "engine/base/run_local.h"

namespace Zelvik::SDK {

NotificationCenter& NotificationCenter::Instance() { return RunLocal<NotificationCenter>(); }

void NotificationCenter::addObserver(Observer action, EventOwner regTaget, NotificationName enumName) {
  NotCenterStruct observer{enumName, std::move(regTaget), std::move(action)};
  // Held by shared pointer, so that a send can recognise an entry by its address and keep it alive
  // while it runs.
  observers_.push_back(std::make_shared<NotCenterStruct>(std::move(observer)));
}

void NotificationCenter::RemoveObserver(const EventOwner& regTaget) {
  std::erase_if(observers_, [&](const auto& entry) { return entry->regTaget == regTaget; });
}

void NotificationCenter::DoNotificationCenter(NotificationName enumName, const std::any& args) const {
  // Over a copy, because an observer may add or remove others.
  for (const auto& entry : std::vector(observers_)) {
    // The count skips observers removed earlier in this send. Those added meanwhile wait for the
    // next.
    if (entry->name == enumName && std::ranges::count(observers_, entry) > 0) entry->action(args);
  }
}

}  // namespace Zelvik::SDK
