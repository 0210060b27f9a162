/*
 * Reads the command line into a Batch, plays its files and turns the result into an exit code.
 * That is EXIT_SUCCESS when PlayAll returns true, EXIT_FAILURE when it returns false, and
 * kBadUsage when an exception gets this far.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <thread>

#include "host/desktop/environment.h"
#include "host/named_path.h"
#include "host/screen_size.h"
#include "playtest/batch.h"

namespace {

constexpr int kBadUsage = 2;

// The options keep references into `batch` and write to them during parse, after this function has
// returned, so `batch` must outlive the parsing.
void DeclareOptions(CLI::App& commandLine, playtest::Batch& batch) {
  commandLine
      .add_option("--data", batch.folders.data, "Folder of saved state (default: an empty one for each file)")
      ->type_name("DIR")
      ->check(host::kNamesAPath);
  commandLine.add_option("--config", batch.folders.settings, "JSON file that overlays the packaged settings")
      ->type_name("FILE")
      ->check(host::kNamesAPath);
  const auto setSize = [&](const std::string& text) { batch.screenSize = host::ParseScreenSize(text); };
  commandLine.add_option_function<std::string>("--size", setSize, "Size of the screen (default: 720x1280)")
      ->type_name("WxH");
  // The same range that game::SetLanguage takes.
  commandLine.add_option("--language", batch.language, "The game's language")->check(CLI::Range(1, 7));
  commandLine.add_option("--seed", batch.seed, "Seed of the game's and the monkey's chance");
  commandLine.add_option("--shots", batch.shots, "Folder that `shot` writes into")->type_name("DIR");
  commandLine.add_option("-j,--jobs", batch.jobs, "Files played at once (default: one for each core)");
  commandLine.add_flag("-v,--verbose", batch.verbose, "Print each command and the game's log");
  commandLine.add_option("FILE", batch.files, "Play scripts")->required();
}

}  // namespace

int main(int argc, char** argv) {
  // The default goes in before parsing, so that `--jobs` can replace it.
  playtest::Batch batch{.jobs = std::thread::hardware_concurrency()};
  CLI::App commandLine("Plays scripts on the real game, without a display.", "playtest");
  DeclareOptions(commandLine, batch);
  try {
    commandLine.parse(argc, argv);
    // Looked up after parsing, so `--help` works without the folder.
    batch.folders.shipped = host::FindShippedFolder();
    return playtest::PlayAll(batch) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const CLI::Success& request) {
    // Must precede the handler below, which would also catch it: CLI11 reports a request such as
    // `--help` by throwing.
    return commandLine.exit(request);
  } catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return kBadUsage;
  }
}
