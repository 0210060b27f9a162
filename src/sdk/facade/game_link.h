#pragma once

/// The pages in the store of the running channel, from the record "GameLink". Where the channel has no such
/// page, nothing opens.
namespace Z_SDK::GameLink {

// This game's page.
bool HasLink();
void OpenLink();

// The publisher's page.
bool HasMoreGame();
void OpenMoreGame();

}  // namespace Z_SDK::GameLink
