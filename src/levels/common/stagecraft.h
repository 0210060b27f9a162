#pragma once

#include <string>
#include <vector>

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "game/sound/sound_manager.h"
#include "game/ui/extension.h"

// The words in which level scripts tell their stories, beside `Play`, `Show`, `Hide` and the tweens.
namespace Brisel1 {

// The bag.
bool Selected(const std::string& item);
bool Holds(const std::string& item);
/// It flies in from the pointer.
void Give(const std::string& item);
/// It is there at once, without a sound.
void Stow(const std::string& item);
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
/// Shows a picture of another place, which fills the screen, and puts the bag away.
void CutTo(AnyNode place);

/// Says something at the top of the screen, such as why a tap led nowhere.
void Remark(const std::string& textId);
/// Taps on its transparent pixels go through to what stands behind it.
inline void TapFigureOnly(Image* figure) { figure->alphaHitThreshold = 0.1f; }

/// Fades to `alpha` in `eachWay`, and back again.
Tween Pulse(Graphic* graphic, Seconds eachWay, float alpha = 1);
/// Turns the wheels by `degrees` every tenth of a second, until `Halt`.
void Spin(const std::vector<Ref<Node>>& wheels, float degrees);
void Halt(const std::vector<Ref<Node>>& wheels);

}  // namespace Brisel1
