// A cloud save as it is downloaded, unpacked and put in place of the save: all of it, or, refused, none; and
// nothing outside the data folder.
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "fuzz/fuzz_run.h"
#include "sdk/cloud/cos_zip_util.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace fs = std::filesystem;
  fuzz::Run run;
  run.Write("Setting", "\xEF\xBB\xBF{\"Collect1\":\"1\"}");
  run.Write("preferences.json", R"({"Mission": 3})");
  run.Write("cos_temp/get/cosdata.zip", fuzz::Text(data, size));
  std::optional<bool> restored;
  Z_SDK::CosZipUtil::UnZipData([&](bool ok, const std::string&) { restored = ok; }, /*moveData=*/true);
  if (!run.StepUntil([&] { return restored.has_value(); })) {
    std::cerr << "The restore did not answer\n";
    std::abort();
  }
  const fs::path outside = run.data().parent_path();
  if (std::distance(fs::directory_iterator(outside), {}) != 1 || fs::exists(run.data() / ".replacement")) {
    std::cerr << "The restore left files outside the save or its work folder behind\n";
    std::abort();
  }
  return 0;
}
