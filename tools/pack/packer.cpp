/*
 * Builds all bundles from the content folder in one run. The steps of `Run` go one after another
 * and fill five bundle writers in memory, which `Write` saves at the end. They share the catalog,
 * so their order matters, and the report, which becomes the result. Drawing, compiling templates
 * and saving bundles are spread over threads by `MapInParallel`, whose work may touch shared state
 * only if that is locked or left unchanged.
 */
#include "pack/packer.h"

#include <fmt/format.h>

#include <atomic>
#include <future>
#include <thread>

#include "engine/assets/resources.h"
#include "engine/storage/files.h"
#include "pack/bundle_writer.h"
#include "pack/tables.h"
#include "pack/template_compiler.h"
#include "pack/tip_picture.h"

namespace pack {
namespace {

constexpr const char* kPlatformFolder = "Android";
// Names both the file beside the bundles and the text inside `resources_`.
constexpr const char* kManifest = "abmd5";

/// Calls `work` for every item on all cores, and gives the results in the items' order.
template <class Items, class Work>
auto MapInParallel(const Items& items, Work work) {
  // Pointers give every item an index, even in a map. The items must stay where they are until the
  // call returns.
  std::vector<const typename Items::value_type*> queue;
  for (const auto& item : items) queue.push_back(&item);
  // Sized in advance, so each thread writes its own slot without a lock. A `bool` result would
  // break this, because `std::vector<bool>` packs several into one byte. With no items, `queue[0]`
  // is still fine, as `decltype` does not evaluate it.
  std::vector<decltype(work(*queue[0]))> results(queue.size());
  std::atomic<std::size_t> next = 0;
  // `hardware_concurrency` may give 0. Declared last, so that when `get` rethrows a worker's
  // exception, the futures are destroyed first and wait for the threads that still use the locals
  // above.
  std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (auto& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      for (std::size_t i = next++; i < queue.size(); i = next++) results[i] = work(*queue[i]);
    });
  }
  for (auto& worker : workers) worker.get();
  return results;
}

class Packer {
 public:
  explicit Packer(const Options& options)
      : options_(options),
        art_(options.content / "art", report_),
        templates_(options.content / "templates", report_) {}

  std::vector<std::string> Run() {
    // Each step enters in the catalog the names that later ones check.
    PackSounds();
    PackSprites(PackTables());
    PackTemplates();
    PackConfiguration();
    resources_.AddFont(std::string(engine::Resources::kPackagedFont), engine::ReadWholeFile(options_.font));
    Write();
    return report_.Lines();
  }

 private:
  void PackSounds() {
    const fs::path folder = options_.content / "sounds";
    for (const fs::path& file : FilesUnder(folder, ".ogg")) {
      catalog_.Add("sound", NameWithin(folder, file));
      sounds_.AddSound(NameWithin(folder, file), engine::ReadWholeFile(file));
    }
  }

  std::vector<TipPicture> PackTables() {
    const fs::path tables = options_.content / "tables";
    // Texts come before tips, because `CompileTips` looks up its titles in the catalog.
    gameDatas_.AddText("LanguageText", CompileTexts(options_.content / "texts", catalog_, report_));
    gameDatas_.AddText("BagItems", CompileItems(tables / "items", art_, templates_, catalog_, report_));
    const Tips tips = CompileTips(tables / "tips", art_, catalog_, report_);
    gameDatas_.AddText("TipConfig", tips.table);
    return tips.pictures;
  }

  // Called from several threads. A bad drawing costs only its own sprite: it is reported, and the
  // empty raster tells `AddSprite` to store nothing.
  Raster Draw(const std::string& name, const Symbol& symbol, const Drawing& drawing) {
    try {
      // The borders of a sliced sprite are measured from its box.
      Raster raster = Rasterise(drawing, !symbol.slice, options_.cache);
      if (!symbol.bleeds && !raster.cutSides.empty()) {
        report_.Add(symbol.place, "'{}' is cut off by its box: {}", name, raster.cutSides);
      }
      return raster;
    } catch (const BadDrawing& error) {
      report_.Add(symbol.place, "cannot draw '{}': {}", name, error.what());
      return {};
    }
  }

  void AddSprite(const std::string& name, const Symbol& symbol, Raster raster) {
    // Entered even when the drawing failed, so that uses of the name are not reported as well.
    catalog_.Add("sprite", name);
    if (!raster.packed.empty())
      (symbol.packaged ? resources_ : textures_).AddSprite(name, symbol, std::move(raster));
  }

  void PackSprites(const std::vector<TipPicture>& tips) {
    std::vector<Raster> drawn = MapInParallel(art_.symbols(), [&](const auto& entry) {
      return Draw(entry.first, entry.second, art_.Draw(entry.first));
    });
    std::map<std::string, Raster> rasters;
    // The size before the insertion is the index of the current symbol: the third one sees 2 and
    // takes `drawn[2]`. This needs both walks to follow the same order.
    for (const auto& [name, symbol] : art_.symbols()) rasters.emplace(name, std::move(drawn[rasters.size()]));

    drawn = MapInParallel(tips, [&](const TipPicture& tip) {
      return Draw(tip.name, {tip.place, kTipBox}, ComposeTip(tip.row, art_, rasters));
    });
    for (std::size_t i = 0; i < tips.size(); ++i)
      AddSprite(tips[i].name, {.box = kTipBox}, std::move(drawn[i]));
    // Moved out only now, because composing the tips reads `rasters`.
    for (auto& [name, raster] : rasters) AddSprite(name, *art_.Find(name), std::move(raster));
  }

  void PackTemplates() {
    // All names enter the catalog before the first template is compiled, so templates can refer to
    // each other whatever their order or thread.
    std::vector<std::string> names;
    for (const auto& [name, source] : templates_.all()) {
      if (source.isPiece) continue;
      names.push_back(name);
      catalog_.Add("template", name);
    }
    const Library library{art_, templates_, catalog_};
    const auto compiled = MapInParallel(
        names, [&](const std::string& name) { return CompileTemplate(name, library, report_); });
    for (std::size_t i = 0; i < names.size(); ++i) {
      (templates_.Find(names[i])->packaged ? resources_ : prefabs_).AddTemplate(names[i], compiled[i]);
    }
  }

  void PackConfiguration() {
    const fs::path folder = options_.content / "config";
    for (const fs::path& file : FilesUnder(folder, ".json")) {
      const std::string text = engine::ReadWholeFile(file);
      try {
        // Parsed only as a check: the bundle gets the text as written, and a file that fails is
        // left out.
        [[maybe_unused]] const auto parsed = engine::Json::parse(text);
        resources_.AddText(NameWithin(folder, file), text);
      } catch (const engine::Json::parse_error& error) {
        report_.Add({file.string(), LineAt(text, error.byte - 1)}, "bad JSON");
      }
    }
  }

  void Write() {
    const fs::path folder = options_.out / kPlatformFolder, notes = options_.cache / "bundles";
    const std::map<std::string, const BundleWriter*> bundles = {
        {"gamedatas", &gameDatas_}, {"prefabs", &prefabs_}, {"sounds", &sounds_}, {"textures", &textures_}};
    // Each entry is the bundle's name, an underscore and what `Save` returns. The map is sorted,
    // so the manifest lists gamedatas, prefabs, sounds, textures in that order on every run.
    const auto entries = MapInParallel(bundles, [&](const auto& bundle) {
      return bundle.first + "_" + bundle.second->Save(folder / bundle.first, notes);
    });
    const std::string manifest = fmt::format("{}", fmt::join(entries, ","));
    // Published after the bundles that it lists. `resources_` carries a copy, so it is saved last
    // and is not listed itself.
    Publish(folder / kManifest, manifest);
    resources_.AddText(kManifest, manifest);
    resources_.Save(options_.out / "resources", notes);
  }

  // The order of these members matters: `art_` and `templates_` already report while they are
  // constructed, so `report_` must exist before them. The options are only referred to and must
  // outlive the packer.
  const Options& options_;
  Report report_;
  const Art art_;
  const TemplateSources templates_;
  Catalog catalog_;
  BundleWriter resources_, gameDatas_, prefabs_, sounds_, textures_;
};

}  // namespace

std::vector<std::string> Pack(const Options& options) { return Packer(options).Run(); }

}  // namespace pack
