/*
 * Declares the outline's colour and width as fields for reflection.
 */
#include "engine/ui/outline.h"

#include "engine/reflect/declare.h"

namespace engine {

COMPONENT(Outline, Component) { FIELDS(color, width); }

}  // namespace engine
