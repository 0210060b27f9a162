#pragma once

#include <string>
#include <string_view>

#include "core/namespaces.h"

/// The service layer's front of the engine's log. Serves any thread.
namespace Zelvik::Log {

// Information lines are switched off in this layer, whatever `isForce` says.
inline void i(std::string_view /*message*/, bool /*isForce*/ = false) {}
inline void i(std::string_view /*tag*/, std::string_view /*message*/) {}

void w(std::string_view message);
void w(std::string_view tag, std::string_view message);
void e(std::string_view message);
void e(std::string_view tag, std::string_view message);

/// The text with its control characters as "\xNN", so that what it quotes, such as a name from an archive,
/// can neither break its line nor make another.
std::string OneLine(std::string_view text);

/// An error line in a debug build, otherwise nothing. Main thread only.
void report(std::string_view message);

}  // namespace Zelvik::Log
