// The messages of the platform's libraries, each line of the input one: the node, the handler and the
// argument, parted by tabs. Whatever they say, the game hears each as a text, keeps the last external user id
// as it came, and writes nothing outside its data folder.
#include <cstdlib>
#include <iostream>
#include <optional>

#include "core/text/conversions.h"
#include "engine/bridge/bridge.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "fuzz/fuzz_run.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/ads/native_call_back.h"
#include "sdk/facade/zsdk.h"

namespace {

namespace fs = std::filesystem;

constexpr int kMostMessages = 16;

[[noreturn]] void Fail(const std::string& what) {
  std::cerr << what << "\n";
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Run run;
  // As the game starts them, the receivers of the platform's messages.
  Z_SDK::ZSDK::FillToolboxHooks();
  Z_SDK::NativeCallBack::Create();
  Z_SDK::ZSDK::Instance();
  Z_SDK::AdManager::Instance();
  for (const char* receiver : {"NativeCallBack", "Z_SDK", "AdManager"}) {
    if (!engine::Scene::Find(receiver)) Fail(std::string("The receiver is missing: ") + receiver);
  }

  std::optional<std::string> uid;
  int messages = 0;
  const std::string input = fuzz::Text(data, size);
  for (const std::string_view line : Zelvik::SplitAt(input, '\n')) {
    if (++messages > kMostMessages) break;
    const std::vector<std::string_view> parts = Zelvik::SplitAt(line, '\t');
    const auto part = [&](std::size_t index) {
      return index < parts.size() ? std::string(parts[index]) : std::string();
    };
    if (part(0) == "NativeCallBack" && part(1) == "UidCallBack") uid = part(2);
    engine::Bridge::SendMessage(part(0), part(1), part(2));
  }
  int frames = 0;
  run.StepUntil([&] { return ++frames > 3; });

  if (uid && engine::Preferences::GetString("ThirdUID", "none") != *uid)
    Fail("The external user id is not kept as it came");
  const fs::path temp = run.data().parent_path();
  for (const auto& entry : fs::recursive_directory_iterator(temp)) {
    if (!entry.path().lexically_relative(temp).string().starts_with("data"))
      Fail("A message wrote outside the data folder: " + entry.path().string());
  }
  return 0;
}
