#pragma once

#include <CLI/CLI.hpp>
#include <string>

namespace host {

/// For an option that names a file or folder. An empty name is a mistake, such as an unset variable in a
/// script, and must not count as the option not given: without `--data` the game plays on the player's save.
inline const CLI::Validator kNamesAPath(
    [](const std::string& name) { return name.empty() ? std::string("an empty name names nothing") : ""; },
    "", "not empty");

}  // namespace host
