// The game's file "GameTips", the tips that the player has unlocked, as the tip manager reads it. Every tip
// read back names a tip: it is one of the file's texts, and not empty.
#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "engine/json/parse_json.h"
#include "fuzz/fuzz_run.h"
#include "game/tips/tip_manager.h"

using Brisel1::Json;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Run run;
  const std::string saved = fuzz::Text(data, size);
  run.Write("GameTips", saved);
  Brisel1::TipManager& tips = Brisel1::TipManager::Instance();
  tips.Init(nullptr);
  const Json file = Brisel1::ParseJsonOrNull(saved);
  const Json* names = file.is_object() && file.contains("target") ? &file["target"] : nullptr;
  for (int mission = 0; mission <= 27; ++mission) {
    for (const std::string& tip : tips.GetMissionAreadyBuyTips(mission)) {
      if (tip.empty() || !names || !names->is_array() || std::ranges::count(*names, Json(tip)) == 0) {
        std::cerr << "The tip \"" << tip << "\" was read back, which the file does not name\n";
        std::abort();
      }
    }
  }
  tips.AddUnLock("1_1");
  tips.Init(nullptr);
  if (!tips.IsUnLock("1_1")) {
    std::cerr << "An unlocked tip did not read back\n";
    std::abort();
  }
  return 0;
}
