/*
 * Declares AnimBase and its event field to the reflection layer.
 */
#include "game/mission/event_trigger.h"

#include "engine/reflect/declare.h"

namespace Brisel1 {

COMPONENT(AnimBase, Component) { FIELDS(m_AnimEndCall); }

}  // namespace Brisel1
