#pragma once

#include <string>

/// What a shell command prints, for checking our files with the standard tools. Throws when it fails.
std::string Shell(const std::string& command);
