#pragma once

#include <optional>
#include <string>

#include "playtest/player.h"

/// All that the runner knows of this particular game.
namespace playtest::game {

inline constexpr int kMissions = 26;
inline constexpr int kEndings = 42;

/// The title window shows and takes input.
bool IsAtTitle();
bool IsInputBlocked();
/// The clock stands still, though none of the windows that stop it is open.
bool IsFrozen();
/// The node is the tutorial's overlay, which hands a tap at this point to what lies beneath it.
bool HasHoleAt(const Node& node, Vec2 point);
/// What the result window shows, in a script's words: "success", "fail 3", "passall"; without it, "playing".
std::string Outcome();
/// Null while none shows.
Node* ShownResultWindow();

/// The play position, from 1; nothing at the title.
std::optional<int> CurrentMission();
/// Closes the windows over the game first, as their buttons do.
void StartMission(int position);

Target SourceOf(const std::string& item);
Target SlotOf(const std::string& item);
/// The item whose bag slot a tap at this point reaches; nothing when it reaches none.
std::optional<std::string> ItemAt(Vec2 screenPoint);
bool HasItem(const std::string& item);
bool IsSelected(const std::string& item);
void Give(const std::string& item);

bool HasFlag(const std::string& name);
void SetFlag(const std::string& name);
bool HasSetting(const std::string& key);
std::string Collected(const std::string& key);
/// From 1 to 7. For an application that has not started yet.
void SetLanguage(int language);

}  // namespace playtest::game
