#pragma once

namespace host {

/// Names in a warning line each record and member of the settings file that the game does not read, so that
/// a misspelt one is not taken silently.
void WarnOfUnknownSettings();

}  // namespace host
