/*
 * Reads the command line and runs one of three jobs: a contact sheet, desktop icons or, without a
 * subcommand, the packing of the content. Each job returns its problems as lines. They are printed
 * to standard error, and the exit code is 1 if there are any or if an exception ends the job.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "pack/contact_sheet.h"
#include "pack/desktop_icon.h"
#include "pack/packer.h"

namespace {

struct SheetOptions {
  std::string picture;
  std::vector<std::string> wanted;
  double scale = 1;
};

std::vector<std::string> WriteSheet(const pack::fs::path& content, const SheetOptions& sheet) {
  pack::Report report;
  const pack::Art art(content / "art", report);
  // Made absolute because a bare "sheet.png" has an empty parent path, for which Publish could not
  // create a folder. The sheet is written even when the art has problems; they are still returned.
  pack::Publish(pack::fs::absolute(sheet.picture),
                engine::EncodePng(pack::ContactSheet(art, sheet.wanted, sheet.scale)));
  return report.Lines();
}

struct IconOptions {
  std::string theme;
  std::string name;
  std::vector<int> sides;
};

std::vector<std::string> WriteIcons(const pack::fs::path& content, const IconOptions& icons) {
  pack::Report report;
  const pack::Art art(content / "art", report);
  // Faulty art writes no icons at all, so an installed theme keeps the ones it has.
  if (report.Lines().empty()) pack::WriteDesktopIcons(art, icons.theme, icons.name, icons.sides);
  return report.Lines();
}

}  // namespace

int main(int argc, char** argv) {
  // These values must be set before the options are added, since each option captures its default
  // at that moment for the help text.
  pack::Options options{CONTENT_FOLDER, BUILD_FOLDER "/bundles", BUILD_FOLDER "/pack-cache", FONT_FILE};
  CLI::App app("Checks the game's content and packs it into bundles.");
  app.option_defaults()->always_capture_default();
  app.add_option("--content", options.content, "The sources");
  app.add_option("--out", options.out, "Where the bundles go");
  app.add_option("--cache", options.cache, "Rasterised sprites; may be shared")
      ->envname("DOORSTEP_PACK_CACHE");
  app.add_option("--font", options.font, "The game's font");

  SheetOptions sheet;
  CLI::App* command = app.add_subcommand("sheet", "Draws a labelled contact sheet of sprites instead");
  command->add_option("picture", sheet.picture, "The PNG file to write")->required();
  command->add_option("sprites", sheet.wanted, "Names, patterns such as 'courier_*', or SVG files")
      ->required();
  command->add_option("-s,--scale", sheet.scale, "Pixels per canvas unit")->check(CLI::Range(0.05, 8.0));

  IconOptions icons;
  CLI::App* iconCommand = app.add_subcommand("icons", "Writes the application's icon for a desktop instead");
  iconCommand->add_option("theme", icons.theme, "The icon theme's folder, such as hicolor")->required();
  iconCommand->add_option("name", icons.name, "The icon's name")->required();
  iconCommand->add_option("sides", icons.sides, "The sides in pixels of the pictures beside the scalable one")
      ->check(CLI::Range(16, 1024));
  // Returns from main by itself after a request for help or a bad argument, so nothing below runs
  // then.
  CLI11_PARSE(app, argc, argv);

  try {
    const auto problems = command->parsed()       ? WriteSheet(options.content, sheet)
                          : iconCommand->parsed() ? WriteIcons(options.content, icons)
                                                  : pack::Pack(options);
    for (const std::string& problem : problems) std::cerr << problem << '\n';
    return problems.empty() ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "pack: " << error.what() << '\n';
    return 1;
  }
}
