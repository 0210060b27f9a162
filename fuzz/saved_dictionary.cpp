// The game's files "Setting" and "Collect", read at the start; what the game adds must read back with the
// rest.
#include <cstdlib>
#include <iostream>

#include "fuzz/fuzz_run.h"
#include "game/data/saved_dictionary.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Run run;
  run.Write("Collect", fuzz::Text(data, size));
  Brisel1::SavedDictionary collect("Collect");
  try {
    collect.Load();
  } catch (const std::exception&) {
    // a damaged file is named, and the game goes on without it
  }
  collect.Ensure({"CollectM0", "CollectM1"});
  collect.Save("M1Trip", collect.Get("M1Trip", "") + "1");

  Brisel1::SavedDictionary again("Collect");
  again.Load();
  for (const char* key : {"CollectM0", "CollectM1", "M1Trip"}) {
    if (again.Get(key, "missing") != collect.Get(key, "")) {
      std::cerr << "The file \"Collect\" did not read back as it was written\n";
      std::abort();
    }
  }
  return 0;
}
