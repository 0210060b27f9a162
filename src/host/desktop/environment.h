#pragma once

#include <filesystem>
#include <string>

#include "engine/app/host.h"

// What the desktop around the game says about itself.
namespace host {

/// Empty when the variable is not set.
std::string Environment(const char* name);

engine::DeviceInfo DescribeDevice();

bool HasGraphicsCard();

/// Where saves go unless the player names a folder. Throws when there is no home folder.
std::filesystem::path DefaultDataFolder();

/// The bundles beside the program or, once it is installed, those under its prefix.
std::filesystem::path FindShippedFolder();

/// Whether an application of this id, such as "org.example.Game", has a desktop entry.
bool IsApplicationInstalled(const std::string& id);

}  // namespace host
