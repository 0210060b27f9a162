/*
 * Turns the command line into launch options and hands them, with the game's start-up, to the
 * host, whose result becomes the exit code. A request for help or the version, or a faulty
 * argument, ends the run before anything is launched.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "host/build_info.h"
#include "host/desktop/launch.h"
#include "host/named_path.h"
#include "host/screen_size.h"
#include "host/start_up.h"

namespace {

// Exit code for a command line that was refused.
constexpr int kBadUsage = 2;

}  // namespace

int main(int argc, char** argv) {
  host::LaunchOptions options;
  CLI::App commandLine("Doorstep: a comic puzzle game about a courier.", "doorstep");
  commandLine
      .add_option("--data", options.data, "Folder of all saved state (default: $XDG_DATA_HOME/doorstep)")
      ->type_name("DIR")
      ->check(host::kNamesAPath);
  commandLine.add_option("--config", options.settings, "JSON file that overlays the packaged settings")
      ->type_name("FILE")
      ->check(host::kNamesAPath);
  commandLine
      .add_option_function<std::string>(
          "--size", [&](const std::string& text) { options.windowSize = host::ParseScreenSize(text); },
          "Size of the window")
      ->type_name("WxH");
  commandLine.set_version_flag("--version", fmt::format("Doorstep {}", host::kVersion));
  try {
    commandLine.parse(argc, argv);
  } catch (const CLI::Success& request) {
    // CLI11 reports --help and --version by throwing; exit prints the text and gives 0. Success is
    // also a std::exception, so this catch has to stand first.
    return commandLine.exit(request);
  } catch (const std::exception& error) {
    std::cerr << "doorstep: " << error.what() << " (see --help)\n";
    return kBadUsage;
  }
  return host::Launch(options, host::GameStartUp());
}
