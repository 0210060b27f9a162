#pragma once

#include <vector>

#include "game/mission/event_trigger.h"

namespace Brisel1 {

/// Changes the scene once enough things have been done, and again with each further one.
class MulitComplete : public Component {
 public:
  int countNumber = 0, needNumber = 0;
  std::vector<Ref<Node>> closeObjects, openObjects;
  std::vector<EventTrigger> useRsult;

  void complete();
};

}  // namespace Brisel1
