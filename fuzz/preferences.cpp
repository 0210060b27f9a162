// The preferences file "preferences.json", as the start reads it; a value set afterwards must read back.
#include <cstdlib>
#include <iostream>

#include "engine/storage/preferences.h"
#include "fuzz/fuzz_run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace Preferences = engine::Preferences;
  const fuzz::Run run;
  run.Write("preferences.json", fuzz::Text(data, size));
  // The app started before the input was written, so the file has to be read again.
  Preferences::Reload();
  for (const char* key : {"Gold", "Mission", "Sound", "Language", "AdCount", "AdCellTime", "IsApprise"}) {
    Preferences::GetInt(key);
    Preferences::GetFloat(key);
    Preferences::GetString(key);
  }
  // The remainder keeps its sign, so 30 gives 5 and -30 gives -3; the result stays within -24 to
  // 26 and cannot overflow.
  const int mission = Preferences::GetInt("Mission") % 26 + 1;
  Preferences::SetInt("Mission", mission);
  // Reads again, so the check does not rest on the value just set.
  Preferences::Reload();
  if (Preferences::GetInt("Mission") != mission) {
    std::cerr << "A preference did not read back as it was set\n";
    std::abort();
  }
  return 0;
}
