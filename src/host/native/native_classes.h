#pragma once

namespace host {

/// Supplies the phone's native classes with their desktop behaviour. A class that only fronts an outside
/// vendor is left absent.
void RegisterNativeClasses();

}  // namespace host
