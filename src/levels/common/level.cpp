/*
 * Decides how one run of a mission ends, and stages its opening, hint and exit. DoFail and Succ
 * both go through outcome_, so the first to arrive wins and later calls do nothing. A fail then
 * runs as a routine: the subclass's Tableau plays to its end before RecordFail opens the result.
 */
#include "levels/common/level.h"

#include "engine/base/log.h"
#include "engine/reflect/declare.h"
#include "game/ui/ui_root.h"
#include "game/windows/window_result.h"

namespace Brisel1 {

COMPONENT(Level, MissionBase) { OPTIONAL_FIELDS(Man, Chat, ChatCover, ChatContent, ManAnim, ManAnimSprites); }

void Level::DoFail(const std::string& operationName) {
  if (IsDecided()) return;
  // Looked up before the outcome is set, so an unknown key is only logged and the mission stays
  // open.
  const FailRow* fail = FindFail(PlayPosition(m_MissionName), operationName);
  if (!fail) return LogWarning(node().name + " has no fail named " + operationName);
  outcome_ = Outcome::Fail;
  BlockInput();
  Fail(fail);
}

Routine Level::Fail(const FailRow* fail) {
  const Routine tableau = Tableau(std::string(fail->key));
  co_await tableau;
  RecordFail(*fail);
}

Routine Level::Tableau(std::string /*key*/) { co_return; }

void Level::Succ() {
  if (IsDecided()) return;
  outcome_ = Outcome::Success;
  ShowSuccess();
}

void Level::ShowSuccess() { Window_Result::Succ(); }

void Level::FreeInput() const {
  if (!IsDecided()) UIRoot::Instance().m_LoadingBg->hitTarget = false;
}

Routine Level::OpeningPulse() {
  const bool thinks = ManAnim && ManAnimSprites.size() >= 2;
  BlockInput();
  if (thinks) ManAnim->sprite = ManAnimSprites[1];
  co_await PulseHint();
  // An outcome may come during the pulse; the pose is then left alone, and FreeInput does nothing.
  if (thinks && !IsDecided()) ManAnim->sprite = ManAnimSprites[0];
  FreeInput();
}

std::array<Graphic*, 3> Level::HintParts() const { return {ChatCover, Chat, ChatContent}; }

Tween Level::PulseHint() {
  CompleteHint();
  Tween last = Sequence(*this);
  for (Graphic* part : HintParts()) {
    if (part) last = Pulse(part, 1s);
  }
  return last;
}

void Level::CompleteHint() const {
  for (const Graphic* part : HintParts()) tween::Complete(part);
}

bool Level::HandOver(const std::string& order) {
  CompleteHint();
  if (!Use(order)) {
    PulseHint();
    return false;
  }
  BlockInput();
  return true;
}

Routine Level::WalkOut(Vec2 exit, Seconds duration) {
  co_await Man->CatRun(exit, duration);
  // A fail decided during the walk stands, since Succ then does nothing.
  Succ();
}

}  // namespace Brisel1
