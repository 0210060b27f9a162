#pragma once

#include <string>
#include <vector>

#include "engine/ui/text.h"

/// The lines of a label as it lays them out at its node's size, each with the blanks and the line feed that
/// end it, as the caret finds them.
std::vector<std::string> ShownLines(const engine::Text& label);
