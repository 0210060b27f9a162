/*
 * Counts the calls of complete and acts from number needNumber on: with 3, the first two calls
 * only count.
 */
#include "game/widgets/mulit_complete.h"

#include "engine/reflect/declare.h"

namespace Brisel1 {

COMPONENT(MulitComplete, Component) {
  FIELDS(countNumber, needNumber, closeObjects, openObjects, useRsult);
  HANDLERS(complete);
}

void MulitComplete::complete() {
  if (++countNumber < needNumber) return;
  for (const Ref<Node>& object : closeObjects) object->SetActive(false);
  // Opening comes second, so a node in both lists ends up shown.
  for (const Ref<Node>& object : openObjects) object->SetActive(true);
  for (const EventTrigger& event : useRsult) event.Invoke();
}

}  // namespace Brisel1
