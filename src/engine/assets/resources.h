#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/asset_fwd.h"
#include "engine/json/json_fwd.h"

/// What is packaged with the application and there from the start: the bundle "resources".
namespace engine::Resources {

/// The most that a settings file may hold; its nesting is bounded by `kDeepestJson`.
inline constexpr std::size_t kLargestSettingsFile = 16 << 20;

/// `settings` (may be empty) is a JSON file that overlays the packaged texts: under a text's name it holds
/// the members to change in that record, or a whole new text. Throws when either file cannot be used.
/// An empty `bundle` opens none, so that everything packaged is missing.
void Open(const std::filesystem::path& bundle, const std::filesystem::path& settings);

/// The name of the font that covers every language of the game.
inline constexpr std::string_view kPackagedFont = "Default";

// Null when there is nothing of that name.
TemplatePtr LoadTemplate(std::string_view name);
SpritePtr LoadSprite(std::string_view name);
FontPtr LoadFont(std::string_view name);
std::optional<std::string> LoadText(std::string_view name);
/// The text as packaged, without the settings file.
std::optional<std::string> LoadPackagedText(std::string_view name);
/// Reads the text `name` as a record with `read`, which throws for a value of the wrong kind. False when the
/// text is missing, empty or null, and when it is no JSON or `read` throws: a warning names the record then,
/// once a run however often it is read, and the caller goes on with its defaults. Serves any thread.
bool ReadRecord(std::string_view name, const std::function<void(const Json&)>& read);
/// The settings file's object, as it was read; empty without one.
const Json& Settings();

/// Takes the place of a packaged text from now on; nothing makes it count as missing. A record of the wrong
/// kind is named again.
void Override(const std::string& name, std::optional<std::string> text);

}  // namespace engine::Resources
