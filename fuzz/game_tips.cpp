// The game's file "GameTips", the tips that the player has unlocked, as the tip manager reads it.
#include <cstdlib>
#include <iostream>

#include "fuzz/fuzz_run.h"
#include "game/tips/tip_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Run run;
  run.Write("GameTips", fuzz::Text(data, size));
  Brisel1::TipManager& tips = Brisel1::TipManager::Instance();
  tips.Init(nullptr);
  for (int mission = 0; mission <= 27; ++mission) tips.GetMissionAreadyBuyTips(mission);
  tips.AddUnLock("1_1");
  tips.Init(nullptr);
  if (!tips.IsUnLock("1_1")) {
    std::cerr << "An unlocked tip did not read back\n";
    std::abort();
  }
  return 0;
}
