#pragma once

#include <string>
#include <string_view>

#include "core/namespaces.h"

/// How the application and its system are called towards the publisher's services. Main thread only.
namespace Zelvik::Application {

inline constexpr std::string_view productName = "Doorstep";

/// The package name, on every platform.
std::string identifier();
/// "English", "ChineseSimplified", "ChineseTraditional" ...; "Unknown" for a language without a name here.
std::string systemLanguage();

}  // namespace Zelvik::Application
