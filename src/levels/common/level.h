#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/mission/mission_base.h"
#include "levels/common/cat.h"
#include "levels/common/mission_table.h"
#include "levels/common/stagecraft.h"

namespace Brisel1 {

/// What all level scripts share: the courier with his hint bubble, and the rule that one run of a mission has
/// one outcome. A script's routines and tweens end with it, so it need not care about restarts.
class Level : public MissionBase {
 public:
  // Each of these is optional, and binds to the node of its name.
  Ref<Cat> Man;
  Ref<Image> Chat, ChatCover;  ///< the bubble and what is in it; they rest transparent
  Ref<Graphic> ChatContent;    ///< likewise: a picture or a text
  Ref<Image> ManAnim;
  std::vector<SpritePtr> ManAnimSprites;  ///< his normal pose, and the one while he thinks of the order

  /// Blocks the input, plays the key's `Tableau` and records the fail; nothing once there is an outcome.
  void DoFail(const std::string& operationName) final;
  /// `ShowSuccess`, unless there is an outcome already.
  void Succ() final;

  void Start() override { OpeningPulse(); }

 protected:
  /// The story of a fail, up to the moment when the result window opens.
  virtual Routine Tableau(std::string key);
  virtual void ShowSuccess();

  bool IsFail() const { return outcome_ == Outcome::Fail; }
  bool IsSucc() const { return outcome_ == Outcome::Success; }
  bool IsDecided() const { return outcome_ != Outcome::Open; }

  /// Does nothing once there is an outcome.
  void FreeInput() const;

  /// Shows what the courier wants for two seconds, with the input blocked.
  Routine OpeningPulse();
  /// Fades the bubble in and out again. The result ends with it.
  Tween PulseHint();
  void CompleteHint() const;
  /// A tap on the courier. With `order` selected, blocks the input and takes the order out of the bag;
  /// otherwise reminds the player of it, and answers false.
  bool HandOver(const std::string& order);

  /// The courier walks off, and the mission succeeds.
  Routine WalkOut(Vec2 exit, Seconds duration);

 private:
  enum class Outcome { Open, Fail, Success };

  Routine Fail(const FailRow* fail);
  std::array<Graphic*, 3> HintParts() const;

  Outcome outcome_ = Outcome::Open;
};

}  // namespace Brisel1
