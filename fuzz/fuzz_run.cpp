/*
 * Starts an app on a headless host over a data folder inside a temporary one. Each constructor
 * finishes the host's platform or the settings file before it emplaces the app.
 */
#include "fuzz/fuzz_run.h"

#include <fstream>
#include <stdexcept>
#include <thread>

namespace fuzz {
namespace fs = std::filesystem;

Run::Run() { app_.emplace(host_, engine::AppFolders{data_, DOORSTEP_BUNDLES, {}}); }

Run::Run(std::string_view settings) {
  const fs::path file = temp_ / "settings.json";
  std::ofstream(file, std::ios::binary).write(settings.data(), static_cast<std::streamsize>(settings.size()));
  app_.emplace(host_, engine::AppFolders{data_, DOORSTEP_BUNDLES, file});
}

Run::Run(engine::RuntimePlatform platform) {
  host_.deviceInfo.platform = platform;
  app_.emplace(host_, engine::AppFolders{data_, DOORSTEP_BUNDLES, {}});
}

Run::~Run() { app_.reset(); }

void Run::Write(const fs::path& name, std::string_view bytes) const {
  const fs::path file = data_ / name;
  fs::create_directories(file.parent_path());
  std::ofstream stream(file, std::ios::binary);
  stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // The flush brings a failed open or write to light here, since the stream's destructor would
  // swallow it.
  if (!stream.flush()) throw std::runtime_error("Cannot write " + file.string());
}

bool Run::StepUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  // Asks `done` before the first step, so a condition that already holds runs no frame; one slow
  // step can overrun the limit.
  for (const auto deadline = std::chrono::steady_clock::now() + limit; !done(); app_->Step()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

}  // namespace fuzz
