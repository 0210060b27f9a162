/*
 * Reads zip archives of assets and finds assets by name across the mounted ones. An archive is
 * checked against the size bounds and its index parsed when it opens; an asset is read and built
 * only when `Load` asks for it, and is then shared for as long as somebody holds it. The asset's
 * type picks the folder and extension of its entry. Mounting puts a weak reference in a run-local
 * list that `FindAsset` walks. `BundleRequest` moves the opening to a worker thread but mounts in
 * `IsDone`, on the caller's thread.
 */
#include "engine/assets/bundle.h"

#include <fmt/format.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <future>
#include <map>
#include <stdexcept>

#include "engine/app/app.h"
#include "engine/assets/asset_types.h"
#include "engine/assets/sprite.h"
#include "engine/assets/template.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/json/json.h"
#include "engine/json/parse_json.h"
#include "engine/render/packed_picture.h"
#include "engine/render/texture.h"
#include "engine/storage/zip_entries.h"
#include "engine/storage/zip_opening.h"

namespace engine {
namespace {

/// The entry of an asset is its name between these two.
struct Shelf {
  std::string_view folder, extension;
};

template <class T>
constexpr Shelf kShelf;
template <>
constexpr Shelf kShelf<Sprite>{"sprites/", ".pic"};
template <>
constexpr Shelf kShelf<Template>{"templates/", ".json"};
template <>
constexpr Shelf kShelf<AudioClip>{"sounds/", ".ogg"};
// With no extension to add, the asset's name carries its own: "a.txt" is the entry "texts/a.txt".
template <>
constexpr Shelf kShelf<TextAsset>{"texts/", ""};
template <>
constexpr Shelf kShelf<Font>{"fonts/", ""};

// Ties libzip's error to a scope, so that whatever it allocated is released on every way out,
// exceptions included.
struct ZipError : zip_error_t {
  ZipError() { zip_error_init(this); }
  ZipError(const ZipError&) = delete;
  ~ZipError() { zip_error_fini(this); }
};

// Weak, so that being mounted keeps no bundle in memory.
struct MountedBundles {
  std::vector<std::weak_ptr<Bundle>> list;
};

SpritePtr MakeSprite(std::string name, std::string packed, const nlohmann::json& layout) {
  // Its pixels are unpacked when it is first drawn: they are bounded like every entry's bytes.
  if (const PackedRows rows(packed); 4ull * rows.width() * rows.height() > kLargestBundleEntry) {
    throw std::runtime_error(fmt::format("its picture of {}x{} pixels would unpack to more than {} bytes",
                                         rows.width(), rows.height(), kLargestBundleEntry));
  }
  // Required: a missing size throws, and `Load` then reports the sprite as damaged. Without ink
  // the whole picture counts, from 0,0 to 1,1; without a border all four sides are 0.
  const auto size = layout.at("size").get<std::array<float, 2>>();
  const auto ink = layout.value("ink", std::array<float, 4>{0, 0, 1, 1});
  const auto border = layout.value("border", std::array<float, 4>{});
  return std::make_shared<Sprite>(Sprite{.name = std::move(name),
                                         .size = {size[0], size[1]},
                                         .ink = {{ink[0], ink[1]}, {ink[2], ink[3]}},
                                         .border = {border[0], border[1], border[2], border[3]},
                                         .texture = std::make_shared<Texture>(std::move(packed))});
}

}  // namespace

struct Bundle::Archive {
  std::string name;
  std::string bytes;  ///< of a bundle that lies in memory
  // Must stay declared after `bytes`: members are destroyed in reverse, and an archive in memory
  // reads from that buffer until it is discarded.
  std::unique_ptr<zip_t, decltype(&zip_discard)> zip{nullptr, zip_discard};
  nlohmann::json index;
  std::map<std::string, std::weak_ptr<const void>> loaded;  ///< by entry

  /// Takes over `source`. When that is null, `error` says why.
  void Open(zip_source_t* source, ZipError& error, const std::string& origin) {
    try {
      if (source) zip.reset(OpenZipSource(source, ZIP_RDONLY, &error));
      if (!zip) {
        // With no archive to own it, the source is still ours to free. A null one is accepted.
        zip_source_free(source);
        throw std::runtime_error(zip_error_strerror(&error));
      }
      // Before the first `Read`, which reserves as much memory as the entry declares.
      CheckDeclaredSizes(zip.get(), "it", kMostBundleEntries, kLargestBundleContent, kLargestBundleEntry);
      index = ParseJson(Read("index.json"));
    } catch (const std::exception& cause) {
      throw std::runtime_error(fmt::format("Cannot open the bundle {}: {}", origin, cause.what()));
    }
  }

  bool Has(const std::string& entry) const { return zip_name_locate(zip.get(), entry.c_str(), 0) >= 0; }

  /// Within what the entry declares, which `Open` has bounded.
  std::string Read(const std::string& entry) const {
    const zip_int64_t at = zip_name_locate(zip.get(), entry.c_str(), 0);
    // For index.json this makes `Open` refuse the whole bundle; for an asset it only fails that
    // one load.
    if (at < 0) throw std::runtime_error(fmt::format("{}: {}", entry, zip_strerror(zip.get())));
    std::string content;
    content.reserve(DeclaredSize(zip.get(), at));
    ReadEntry(zip.get(), at, entry, [&content](std::string_view chunk) { content += chunk; });
    return content;
  }

  template <class T>
  std::shared_ptr<const T> Make(const std::string& asset, const std::string& entry) const {
    // A sprite also needs its layout from the index, and one that the index lacks throws here. The
    // other types are built from just their name and the entry's bytes.
    if constexpr (std::same_as<T, Sprite>) {
      return MakeSprite(asset, Read(entry), index.at("sprites").at(asset));
    } else {
      return std::shared_ptr<const T>(new T{asset, Read(entry)});
    }
  }
};

Bundle::Bundle(std::unique_ptr<Archive> archive) : archive_(std::move(archive)) {}

Bundle::~Bundle() = default;

BundlePtr Bundle::Open(const std::filesystem::path& file) {
  std::unique_ptr<Archive> archive(new Archive{file.filename().string()});
  ZipError error;
  // The two zeros before the error take the file from its start to its end. A null source is dealt
  // with in `Archive::Open`.
  archive->Open(zip_source_file_create(file.c_str(), 0, 0, &error), error, file.string());
  return BundlePtr(new Bundle(std::move(archive)));
}

BundlePtr Bundle::FromBytes(std::string name, std::string bytes) {
  std::unique_ptr<Archive> archive(new Archive{std::move(name), std::move(bytes)});
  ZipError error;
  // Points into the archive's own copy, at its final place on the heap, and not into the
  // parameter: moving a short string moves its characters too. The 0 tells libzip not to free the
  // buffer.
  zip_source_t* source = zip_source_buffer_create(archive->bytes.data(), archive->bytes.size(), 0, &error);
  archive->Open(source, error, archive->name);
  return BundlePtr(new Bundle(std::move(archive)));
}

const std::string& Bundle::name() const { return archive_->name; }

template <class T>
std::shared_ptr<const T> Bundle::Load(std::string_view asset) {
  const std::string entry = fmt::format("{}{}{}", kShelf<T>.folder, asset, kShelf<T>.extension);
  if (!archive_->Has(entry)) return nullptr;
  // The key includes the folder, which differs for each type, so an entry is only ever stored as
  // one T and the cast below is sound. A failed load leaves this pointer empty, so the next call
  // tries, and logs, again.
  std::weak_ptr<const void>& known = archive_->loaded[entry];
  if (auto held = known.lock()) return std::static_pointer_cast<const T>(held);
  try {
    auto made = archive_->Make<T>(std::string(asset), entry);
    known = made;
    return made;
  } catch (const std::exception& error) {
    LogError(fmt::format("The asset {} of the bundle {} is damaged: {}", asset, name(), error.what()));
    return nullptr;
  }
}

template <class T>
std::vector<std::string> Bundle::Names() const {
  const auto [folder, extension] = kShelf<T>;
  std::vector<std::string> names;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive_->zip.get(), 0); ++i) {
    const char* text = zip_get_name(archive_->zip.get(), i, 0);
    const std::string_view entry = text ? text : "";
    // Also passes over index.json, which lies in none of the folders.
    if (!entry.starts_with(folder) || !entry.ends_with(extension)) continue;
    // For "sprites/hero.pic", 16 characters less 8 and 4 leaves the 4 of "hero", starting at 8.
    names.emplace_back(entry.substr(folder.size(), entry.size() - folder.size() - extension.size()));
  }
  return names;
}

void Bundle::Mount() {
  auto& list = RunLocal<MountedBundles>().list;
  // Drops dead bundles as well as this one, so mounting again makes no duplicate but moves the
  // bundle to the end of the search.
  std::erase_if(list, [this](const auto& other) { return other.expired() || other.lock().get() == this; });
  list.push_back(weak_from_this());
}

template <class T>
std::shared_ptr<const T> FindAsset(std::string_view name) {
  for (const auto& mounted : RunLocal<MountedBundles>().list) {
    const BundlePtr bundle = mounted.lock();
    // The bundle mounted earliest wins. One whose copy is damaged gives null, and the search goes
    // on to the next.
    if (auto asset = bundle ? bundle->Load<T>(name) : nullptr) return asset;
  }
  return nullptr;
}

// The templates are defined in this file, so other files can link only against the types
// instantiated here. A new asset type needs its line below and a `kShelf`.
#define ASSET_TYPE(T)                                                  \
  template std::shared_ptr<const T> Bundle::Load<T>(std::string_view); \
  template std::vector<std::string> Bundle::Names<T>() const;          \
  template std::shared_ptr<const T> FindAsset<T>(std::string_view)
ASSET_TYPE(Sprite);
ASSET_TYPE(Template);
ASSET_TYPE(AudioClip);
ASSET_TYPE(TextAsset);
ASSET_TYPE(Font);
#undef ASSET_TYPE

// A future from `std::async` waits for its thread when destroyed, so dropping a request early
// blocks until the file has been opened.
struct BundleRequest::Job {
  std::future<BundlePtr> opening;
};

BundleRequest::BundleRequest(std::filesystem::path file)
    : job_(std::make_unique<Job>(Job{std::async(std::launch::async, Bundle::Open, std::move(file))})) {}

BundleRequest::~BundleRequest() = default;

bool BundleRequest::IsDone() {
  if (!job_) return true;
  // With a virtual clock the poll is skipped and `get` blocks, so the bundle arrives in the same
  // frame in every run.
  const bool waits = App::IsRunning() && App::Current().host().HasVirtualClock();
  if (!waits && job_->opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  try {
    // Rethrows here what the worker threw; `bundle_` then stays null.
    bundle_ = job_->opening.get();
    bundle_->Mount();
  } catch (const std::exception& error) {
    error_ = error.what();
  }
  // Marks the request as finished: a future gives its result only once, and later calls return at
  // the top.
  job_.reset();
  return true;
}

}  // namespace engine
