#pragma once

#include <string>

namespace engine {

/// An http or https address without control characters: the only kind that is opened or downloaded.
bool IsWebAddress(const std::string& url);

}  // namespace engine
