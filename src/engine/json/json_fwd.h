#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// A JSON tree that keeps the order of its keys. "engine/json/json.h" has the whole class.
using Json = nlohmann::ordered_json;

}  // namespace engine
