/*
 * Keeps the throw out of the header, which thus needs no stdexcept.
 */
#include "engine/base/object.h"

#include <stdexcept>

namespace engine {

void ThrowEmptyRef() { throw std::logic_error("Followed a reference that is empty or whose target is gone"); }

}  // namespace engine
