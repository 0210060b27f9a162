// The device id, as it is read back from the preference "zelvik_device" and the file "device" in the data
// folder. The first byte of the input says what the preference holds: nothing, an id, or the rest of the
// input, which is the file. Whatever the file holds, the id comes out the same in its places and when asked
// again, and an id in the preference is kept when no file disagrees with it.
#include <cstdlib>
#include <iostream>

#include "core/tools/device_tools.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "fuzz/fuzz_run.h"

namespace {

constexpr const char* kKey = "zelvik_device";
constexpr const char* kKnownId = "0f8e1c2d3b4a59687766554433221100";

void Fail(const char* what) {
  std::cerr << what << '\n';
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace Preferences = engine::Preferences;
  if (size == 0) return 0;
  // Off the phone, whose own folder holds a second copy.
  const fuzz::Run run(engine::RuntimePlatform::Linux);
  const std::string copy = fuzz::Text(data + 1, size - 1);
  const std::string kept = data[0] % 3 == 0 ? "" : data[0] % 3 == 1 ? kKnownId : copy;
  run.Write("device", copy);
  if (!kept.empty()) Preferences::SetString(kKey, kept);

  const std::string id = Z_SDK::Tools::GetDeviceID();
  if (id.empty()) Fail("No device id came out");
  if (!kept.empty() && copy.empty() && id != kept) Fail("The device id was lost with its file");
  if (Preferences::GetString(kKey) != id) Fail("The preference does not hold the device id given");
  if (engine::ReadWholeFile(run.data() / "device") != id) Fail("The file does not hold the device id given");
  if (Z_SDK::Tools::GetDeviceID() != id) Fail("The device id changed when it was asked again");
  return 0;
}
