#pragma once

#include <string>

#include "engine/tween/tweens.h"
#include "game/sound/sound_manager.h"
#include "game/ui/extension.h"

// The words in which level scripts tell their stories, beside `Play`, `Show`, `Hide` and the tweens.
namespace Brisel1 {

// The bag.
bool Selected(const std::string& item);
bool Holds(const std::string& item);
/// It flies in from the pointer.
void Give(const std::string& item);
void Take(const std::string& item);
/// Takes the item if it is the selected one, and tells whether it was.
bool Use(const std::string& item);
void UnSelect();

// The facts of this run of the mission, which scene operations and tips share.
bool Flag(const std::string& name);
void SetFlag(const std::string& name);

// Whole nodes, at once.
inline void Enter(AnyNode node) { node->SetActive(true); }
inline void Leave(AnyNode node) { node->SetActive(false); }
inline void Swap(AnyNode out, AnyNode in) {
  Leave(out);
  Enter(in);
}

}  // namespace Brisel1
