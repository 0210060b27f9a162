#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace engine {
class Text;
}

// What a player can see and reach. Nothing here changes the game.
namespace playtest {

using engine::Node;
using engine::Vec2;
using Nodes = std::vector<Node*>;

/// Scripts and dumps count pixels from the upper left, as a screenshot does; the engine from the lower left.
Vec2 FlipY(Vec2 pixel);

/// Active or not.
Nodes FindNodes(const std::function<bool(const Node&)>& wanted);
/// `name` may be the end of a path: "Door/Handle".
Nodes NodesNamed(const std::string& name);
/// The nodes whose button calls `handler`; with any argument when none is given.
Nodes NodesBoundTo(const std::string& handler, const std::optional<std::string>& argument = {});

/// It draws on the screen itself, though perhaps under something else.
bool Draws(const Node& node);
/// It, or something below it, draws on the screen, though perhaps under something else.
bool IsShown(const Node& node);
std::vector<engine::Text*> ShownLabels(const Node& within);

bool TakesTaps(const Node& node);
bool TakesDrags(const Node& node);

enum class Gesture { Tap, Drag };
/// A pixel, as near to the node's middle as may be, where a gesture goes to it. A `quick` search tries few.
std::optional<Vec2> FindSpot(Node& node, Gesture gesture, bool quick = false);
/// Why there is no such pixel.
std::string Obstacle(Node& node);

/// The tree of what shows or takes the pointer, with boxes, pictures, texts and handlers.
void Dump(std::ostream& out);

}  // namespace playtest
