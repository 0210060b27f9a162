/*
 * Turns an `expect` line into an action that fails the script when something about the game is not
 * as stated. Each check is a closure that returns a complaint, and an empty one means that the
 * check holds. The parsers are tried in order: first the conditions that must hold at once, then
 * those that may take up to kExpectLimit to come true. A line's words are read while it is parsed,
 * but the game is questioned when the action runs.
 */
#include <fmt/format.h>

#include <algorithm>
#include <climits>

#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"
#include "playtest/game.h"
#include "playtest/runner.h"

namespace playtest {

using namespace engine;

namespace {

constexpr Seconds kExpectLimit = 20s;

// The message is put together before the call even when the check holds, so its parts must be
// valid in both cases.
std::string Unless(bool holds, std::string complaint) { return holds ? "" : std::move(complaint); }

std::string CompareOutcome(const std::string& expected) {
  const std::string outcome = game::Outcome();
  return Unless(outcome == expected, fmt::format("expected {}, but the game is at: {}", expected, outcome));
}

std::string CompareValue(const std::string& key, const std::string& value, const std::string& expected) {
  return Unless(value == expected, fmt::format("{} is \"{}\", not \"{}\"", key, value, expected));
}

// An integer 7 and a string "7" both come back as "7", so a script need not know which type was
// stored. INT_MIN stands for "no integer here"; an integer of just that value would go on to
// GetString.
std::string PreferenceText(const std::string& key) {
  // A value of another type reads as the fallback.
  if (const int number = Preferences::GetInt(key, INT_MIN); number != INT_MIN) return std::to_string(number);
  return Preferences::GetString(key);
}

bool IsAnyShown(const std::string& name) {
  return std::ranges::any_of(NodesNamed(name), [](const Node* node) { return IsShown(*node); });
}

// One exact match among all shown labels of all nodes with that name is enough. With labels "3"
// and "x5" and "5" expected, the complaint is: NAME reads "3", "x5", not "5".
std::string CompareText(const std::string& name, const std::string& expected) {
  std::vector<std::string> texts;
  for (const Node* node : NodesNamed(name)) {
    for (const Text* label : ShownLabels(*node)) texts.push_back(label->text);
  }
  if (texts.empty()) return name + " shows no text";
  return Unless(std::ranges::count(texts, expected) > 0,
                fmt::format("{} reads \"{}\", not \"{}\"", name, fmt::join(texts, "\", \""), expected));
}

// A label can be listed twice, once for its size and once for its glyphs. With no misfits the join
// is empty, which counts as a check that holds.
std::string FindMisfits() {
  std::vector<std::string> misfits;
  for (const Text* label : ShownLabels(Scene::Current().root())) {
    const std::string path = label->node().Path(), missing = label->MissingGlyphs();
    if (!label->Fits()) misfits.push_back(fmt::format("\"{}\" spills out of {}", label->text, path));
    if (!missing.empty()) misfits.push_back(fmt::format("{} has no glyph for \"{}\"", path, missing));
  }
  return fmt::format("{}", fmt::join(misfits, "; "));
}

/// What must be true right now.
std::function<std::string()> ParseImmediate(Line& line) {
  if (line.Skip("playing")) return [] { return CompareOutcome("playing"); };
  if (line.Skip("fits")) return FindMisfits;
  if (line.Skip("no bag")) {
    // The capture takes the word during parsing, while the line still exists; the body runs later
    // and owns its copy.
    return [item = line.Word()] { return Unless(!game::HasItem(item), item + " is in the bag"); };
  }
  if (line.Skip("no flag")) {
    return [name = line.Word()] { return Unless(!game::HasFlag(name), "the flag " + name + " is set"); };
  }
  if (line.Skip("time stopped")) return [] { return Unless(Time::Scale() == 0, "the game's time runs"); };
  if (line.Skip("time running"))
    return [] { return Unless(Time::Scale() > 0, "the game's time stands still"); };
  return nullptr;
}

/// What the game's state must come to.
std::function<std::string()> ParseGameState(Line& line) {
  if (line.Skip("success")) return [] { return CompareOutcome("success"); };
  if (line.Skip("passall")) return [] { return CompareOutcome("passall"); };
  if (line.Skip("fail")) {
    // Endings count from 0, so the last one is kEndings - 1, that is 41.
    const int ending = line.Integer(0, game::kEndings - 1);
    return [=] { return CompareOutcome(fmt::format("fail {}", ending)); };
  }
  if (line.Skip("ready")) return [] { return Unless(!game::IsInputBlocked(), "input stays blocked"); };
  if (line.Skip("bag")) {
    return [item = line.Word()] { return Unless(game::HasItem(item), item + " is not in the bag"); };
  }
  if (line.Skip("flag")) {
    return [name = line.Word()] { return Unless(game::HasFlag(name), "the flag " + name + " is not set"); };
  }
  if (line.Skip("setting")) {
    return
        [key = line.Word()] { return Unless(game::HasSetting(key), "the setting " + key + " is not set"); };
  }
  if (line.Skip("collect")) {
    const std::string key = line.Word();
    return [key, value = line.Text()] { return CompareValue(key, game::Collected(key), value); };
  }
  if (line.Skip("pref")) {
    const std::string key = line.Word();
    return [key, value = line.Text()] { return CompareValue(key, PreferenceText(key), value); };
  }
  return nullptr;
}

}  // namespace

Runner::Complaint Runner::ParseAwaited(Line& line) {
  if (line.Skip("shown")) {
    return [name = line.Word()] {
      return NodesNamed(name).empty() ? "there is no node " + name
                                      : Unless(IsAnyShown(name), name + " does not show");
    };
  }
  // Also holds when no node has that name, unlike `shown`, which complains about a missing node
  // separately.
  if (line.Skip("hidden")) return [name = line.Word()] { return Unless(!IsAnyShown(name), name + " shows"); };
  if (line.Skip("slot")) {
    const std::string item = line.Word();
    // The braces fix the order of the two reads, x before y; as arguments in parentheses they
    // could be read in either order.
    return [item, pixel = Vec2{line.Number(), line.Number()}] {
      const std::optional<std::string> found = game::ItemAt(FlipY(pixel));
      // An optional without a value equals no string, so a tap beside the bag fails here too. The
      // message gives the pixel as the script wrote it, not the flipped one.
      return Unless(found == item, fmt::format("a tap at {:.0f} {:.0f} reaches {}", pixel.x, pixel.y,
                                               found ? "the slot of " + *found : "no slot of the bag"));
    };
  }
  if (line.Skip("text")) {
    const std::string name = line.Word();
    return [name, text = line.Text()] { return CompareText(name, text); };
  }
  if (line.Skip("sound")) {
    // Asking uses the sound up: once this holds, the same playing of an effect does not satisfy a
    // second `expect sound`.
    return [this, name = line.Word()] { return Unless(TakeSound(name), name + " was not played"); };
  }
  if (line.Skip("error")) {
    // Removes the matching errors from the log as soon as there are some; one that comes later
    // needs its own expectation.
    return
        [this, text = line.Text()] { return Unless(AcceptErrors(text), "no error holds \"" + text + "\""); };
  }
  return ParseGameState(line);
}

Action Runner::ParseExpectation(Line& line) {
  if (!line.Skip("expect")) return nullptr;
  Complaint complain = ParseImmediate(line);
  // Handled here and not in ParseImmediate because TakeSound belongs to the runner. A sound that
  // is found counts as taken as well.
  if (!complain && line.Skip("no sound")) {
    complain = [this, name = line.Word()] { return Unless(!TakeSound(name), name + " was heard"); };
  }
  // Must be set before ParseAwaited fills `complain`, or awaited checks would get no time either.
  // With 0s, WaitUntil tests once and lets no frame pass.
  const Seconds limit = complain ? 0s : kExpectLimit;
  if (!complain) complain = ParseAwaited(line);
  if (!complain) Fail("unknown expectation \"{}\"", line.Rest());
  return [this, complain, limit] {
    std::string complaint;
    // Each test overwrites `complaint`, so a failure reports what was wrong at the last one.
    if (!player_.WaitUntil([&] { return (complaint = complain()).empty(); }, limit)) Fail("{}", complaint);
  };
}

}  // namespace playtest
