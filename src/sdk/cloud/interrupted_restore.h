#pragma once

namespace Z_SDK {

/// Leaves the save wholly as it was before a restore that a kill interrupted, or wholly restored, and drops
/// what the unpacking left. Runs at start-up, before anything reads a save.
void FinishInterruptedRestore();

}  // namespace Z_SDK
