#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/app/app.h"
#include "host/headless/headless_host.h"
#include "support/temp_folder.h"

/// What every fuzz target is: libFuzzer calls it with one input, and so does the replay of the kept inputs.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

inline std::string Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

/// One start of the game on the headless host, on a data folder of its own that goes with it, with the
/// shipped bundles and, where given, a settings file. Nothing of one run is left for the next.
class Run {
 public:
  Run();
  /// Throws as the game's start does when the settings cannot be used.
  explicit Run(std::string_view settings);
  /// On another machine than the phone, which has none of the phone's native classes.
  explicit Run(engine::RuntimePlatform platform);
  ~Run();

  const std::filesystem::path& data() const { return data_; }
  /// Writes a file below the data folder, making its folders.
  void Write(const std::filesystem::path& name, std::string_view bytes) const;
  /// Steps frames until `done` holds; false after `limit` of real time, which lets worker threads go on.
  bool StepUntil(const std::function<bool()>& done,
                 std::chrono::milliseconds limit = std::chrono::seconds(10));

 private:
  TempFolder temp_;
  std::filesystem::path data_ = temp_ / "data";
  host::HeadlessHost host_;
  std::optional<engine::App> app_;
};

}  // namespace fuzz
