#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Characters that show: code points outside colour tags.
int VisibleLength(std::string_view richText);
/// The first `count` visible characters, with every tag that was opened closed.
std::string VisiblePrefix(std::string_view richText, int count);

}  // namespace engine
