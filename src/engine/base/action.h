#pragma once

#include <functional>

namespace engine {

using Action = std::function<void()>;

}  // namespace engine
