/*
 * Counts down the timer of the chosen mode while isPlay is set, to walk through play once or to
 * swap its first two nodes.
 */
#include "game/widgets/exchange_image.h"

#include "engine/reflect/declare.h"

namespace Brisel1 {

ENUM(GameAnimType, PlayOnce, ShortLoop);
COMPONENT(ExchangeImage, Component) {
  FIELDS(play, gameAnimType, fingerTimer, ShortTimer, ChangeNumber, isPlay, UseEvents);
  HANDLERS(PlayAnim, StopAnim);
}

namespace {

/// True once the time is up.
bool CountDown(Seconds& timer) {
  if (timer > 0s) timer -= Seconds(Time::Delta());
  return timer <= 0s;
}

}  // namespace

void ExchangeImage::Update() {
  if (!isPlay) return;
  if (gameAnimType == GameAnimType::PlayOnce && CountDown(fingerTimer)) StepOn();
  if (gameAnimType == GameAnimType::ShortLoop && CountDown(ShortTimer)) Alternate();
}

// ChangeNumber is the index of the node on show: with three nodes it goes 0, 1, 2, and then the
// event is raised instead.
void ExchangeImage::StepOn() {
  if (ChangeNumber + 1 >= std::ssize(play)) return UseEvents.Invoke();
  play.at(ChangeNumber)->SetActive(false);
  play.at(++ChangeNumber)->SetActive(true);
  fingerTimer = kStepTime;
}

// Here ChangeNumber is the node to show next, so 0 shows the first, hides the second and leaves 1.
void ExchangeImage::Alternate() {
  ShortTimer = kSwapTime;
  if (ChangeNumber != 0 && ChangeNumber != 1) return;
  play.at(0)->SetActive(ChangeNumber == 0);
  play.at(1)->SetActive(ChangeNumber == 1);
  ChangeNumber = 1 - ChangeNumber;
}

}  // namespace Brisel1
