#pragma once

/// The game's own loop on the desktop, in a process of its own, resting on a still screen.
namespace bench {

/// The argument that makes the benchmark play the still screen instead of measuring.
inline constexpr const char* kStillScreen = "--still-screen";

/// Opens the second mission in a window, goes away and comes back to it, and rests on the pause window with
/// time stopped until it is told to quit. Gives the exit status.
int PlayStillScreen();

}  // namespace bench
