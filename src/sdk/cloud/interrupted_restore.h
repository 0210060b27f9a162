#pragma once

namespace Z_SDK {

/// Leaves the save wholly as it was before a restore that a kill interrupted, or wholly restored, and drops
/// what any unpacking or packing left: its work folders and its drafts; or, where the old save cannot be put
/// back, stops the game with a reason that names the folder. Runs at start-up, before anything reads a save.
void FinishInterruptedRestore();

}  // namespace Z_SDK
