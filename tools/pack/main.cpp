#include <CLI/CLI.hpp>
#include <iostream>

#include "pack/contact_sheet.h"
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
  pack::Publish(pack::fs::absolute(sheet.picture),
                engine::EncodePng(pack::ContactSheet(art, sheet.wanted, sheet.scale)));
  return report.Lines();
}

}  // namespace

int main(int argc, char** argv) {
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
  CLI11_PARSE(app, argc, argv);

  try {
    const auto problems = command->parsed() ? WriteSheet(options.content, sheet) : pack::Pack(options);
    for (const std::string& problem : problems) std::cerr << problem << '\n';
    return problems.empty() ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "pack: " << error.what() << '\n';
    return 1;
  }
}
