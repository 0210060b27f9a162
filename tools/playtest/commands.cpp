// The commands that do something. The expectations are in expectations.cpp.
#include <charconv>

#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "playtest/game.h"
#include "playtest/monkey.h"
#include "playtest/runner.h"

namespace playtest {

using namespace engine;
using Kind = InputEvent::Kind;

namespace {

// The nodes are searched for when the function is called, not when the line is parsed, as the
// screen may be a different one by then. The name is captured by copy, so it outlives the parsed
// line.
Target Named(const std::string& name) {
  return {"node " + name, [=] { return NodesNamed(name); }};
}

Target BoundTo(const std::string& handler, const std::optional<std::string>& argument) {
  return {"button bound to " + handler + (argument ? " " + *argument : ""),
          [=] { return NodesBoundTo(handler, argument); }};
}

// Takes the nearest canvas, starting at the node itself and going up through its parents. Without
// one, a unit counts as a pixel.
float PixelsPerUnit(const Node* node) {
  for (; node; node = node->parent()) {
    if (const Canvas* canvas = node->GetComponent<Canvas>()) return canvas->ScaleFactor();
  }
  return 1;
}

Key KeyNamed(const std::string& name) {
  static const std::map<std::string, Key> kKeys = {
      {"escape", Key::Escape}, {"enter", Key::Enter}, {"tab", Key::Tab},     {"backspace", Key::Backspace},
      {"delete", Key::Delete}, {"left", Key::Left},   {"right", Key::Right}, {"home", Key::Home},
      {"end", Key::End},       {"f1", Key::F1}};
  if (!kKeys.contains(name)) Fail("unknown key \"{}\"", name);
  return kKeys.at(name);
}

Action ParsePreference(Line& line) {
  const std::string key = line.Word();
  // Asked before `Text` takes the word off the line. Even then a value is stored as an int only if
  // it is one to its last character: 12 is, but 1.5 stops at the point and 99999999999 is out of
  // range, so both are stored as strings.
  const bool isNumber = line.NextIsNumber();
  const std::string value = line.Text();
  int number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (isNumber && error == std::errc() && *end == '\0') return [=] { Preferences::SetInt(key, number); };
  return [=] { Preferences::SetString(key, value); };
}

}  // namespace

// Arguments are read here, while parsing, and the returned action holds copies of them, so it can
// run after `line` is gone. A null action means that the line starts with none of these commands.
Action Runner::ParseInput(Line& line) {
  const auto send = [this](InputEvent event) { return [this, event] { player_.Send(event); }; };
  const auto tap = [this](Target target) { return [this, target] { player_.Tap(target); }; };

  if (line.Skip("tap")) {
    // A node's name may be a number too.
    Line ahead = line;
    // Looks past the first word on a copy, so that nothing is consumed yet. `tap 7` ends there and
    // means the node named 7, while `tap 100 200` goes on and means a point.
    ahead.Word();
    if (!line.NextIsNumber() || ahead.AtEnd()) return tap(Named(line.Word()));
    // The braces matter: they guarantee that x is read before y, which call parentheses would not.
    return [this, point = Vec2{line.Number(), line.Number()}] { player_.Tap(FlipY(point)); };
  }
  if (line.Skip("press")) {
    const std::string handler = line.Word();
    return tap(BoundTo(handler, line.AtEnd() ? std::nullopt : std::optional(line.Word())));
  }
  if (line.Skip("pick")) return tap(game::SourceOf(line.Word()));
  if (line.Skip("select")) {
    return [this, item = line.Word()] {
      // An item that is already selected gets no tap, so the command can be repeated without
      // changing the selection.
      if (!game::IsSelected(item)) player_.Tap(game::SlotOf(item));
    };
  }
  if (line.Skip("drag")) {
    const Target target = Named(line.Word());
    return [this, target, by = Vec2{line.Number(), line.Number()}] {
      // The node is found at run time, and its canvas turns the distance into pixels: at a scale
      // factor of 1.5, a drag by 100 units covers 150 pixels.
      const auto [node, point] = player_.Reach(target, Gesture::Drag);
      player_.Drag(point, point + by * PixelsPerUnit(node));
    };
  }
  if (line.Skip("wheel")) {
    const Target target = Named(line.Word());
    return [this, target, notches = line.Number()] {
      player_.Send({Kind::Wheel, player_.Reach(target, Gesture::Drag).point, {0, notches}});
    };
  }
  if (line.Skip("type")) return send({.kind = Kind::Text, .text = line.Text()});
  if (line.Skip("key")) return send({.kind = Kind::KeyDown, .key = KeyNamed(line.Word())});
  if (line.Skip("background")) return send({Kind::Background});
  if (line.Skip("foreground")) return send({Kind::Foreground});
  if (line.Skip("wait")) return [this, time = Seconds(line.Number())] { player_.Wait(time); };
  if (line.Skip("monkey")) {
    // The count is read and checked against its bounds during parsing, before any move is made.
    return [this, moves = line.Integer(0, 1'000'000)] {
      Monkey(player_, chance_, [this] { Relaunch({}); }).Play(moves);
    };
  }
  return nullptr;
}

Action Runner::ParseGameCommand(Line& line) {
  if (line.Skip("mission")) {
    return [this, position = line.Integer(1, game::kMissions)] {
      game::StartMission(position);
      player_.Step();
    };
  }
  if (line.Skip("give")) {
    return [this, item = line.Word()] {
      game::Give(item);
      player_.Step();
    };
  }
  if (line.Skip("flag")) return [name = line.Word()] { game::SetFlag(name); };
  if (line.Skip("pref")) return ParsePreference(line);
  return nullptr;
}

Action Runner::ParseRunCommand(Line& line) {
  // No settings are passed here, while `config` passes the rest of its line as their text. The
  // relaunch callback in batch.cpp writes such a text to a file and keeps that path, so its later
  // launches without settings read the same file.
  if (line.Skip("restart")) return [this] { Relaunch({}); };
  if (line.Skip("config")) return [this, settings = line.Rest()] { Relaunch(settings); };
  if (line.Skip("include")) return [this, file = line.Text()] { Include(file, false); };
  if (line.Skip("replay")) return [this, file = line.Text()] { Include(file, true); };
  if (line.Skip("shot")) {
    const std::string name = line.Word();
    // The word `scene` is optional, and whether it was there is settled during parsing.
    return [this, name, scene = line.Skip("scene")] { Shot(name, scene); };
  }
  if (line.Skip("dump")) return [this] { Dump(*options_.out); };
  return nullptr;
}

}  // namespace playtest
