// A bundle, downloaded or found in the data folder, opened from its bytes, and every asset of every kind that
// it lists loaded as the game loads it: a sprite's picture unpacked, a template built, a font opened. A
// bundle that opens declares no more than the bounds allow, and no asset it gives holds more than its entry
// declares, nor JSON nested deeper than any outside JSON may be.
#include <zip.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_types.h"
#include "engine/assets/bundle.h"
#include "engine/assets/sprite.h"
#include "engine/assets/template.h"
#include "engine/json/parse_json.h"
#include "engine/render/packed_picture.h"
#include "engine/render/texture.h"
#include "engine/render/typeface.h"
#include "engine/scene/node.h"
#include "fuzz/fuzz_run.h"

namespace {

using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;

[[noreturn]] void Fail(std::string_view what, std::string_view entry = "") {
  std::cerr << what << " " << entry << "\n";
  std::abort();
}

/// Calls `bracket(opens)` for each bracket of a JSON text from `from` on that is not inside a string,
/// until it returns true; gives where it stopped, or the text's size.
template <class Bracket>
std::size_t FindBracket(std::string_view json, std::size_t from, Bracket bracket) {
  bool quoted = false, escaped = false;
  for (std::size_t at = from; at < json.size(); ++at) {
    const char c = json[at];
    if (quoted) {
      escaped = !escaped && c == '\\';
      quoted = escaped || c != '"';
    } else if (c == '"') {
      quoted = true;
    } else if ((c == '[' || c == '{' || c == ']' || c == '}') && bracket(c == '[' || c == '{')) {
      return at;
    }
  }
  return json.size();
}

/// Levels of objects and lists in a text that is JSON.
std::size_t Depth(std::string_view json) {
  std::size_t depth = 0, deepest = 0;
  FindBracket(json, 0, [&](bool opens) {
    if (opens) {
      deepest = std::max(deepest, ++depth);
    } else if (depth > 0) {
      --depth;
    }
    return false;
  });
  return deepest;
}

/// The directory as the target reads it, apart from the bundle.
class Directory {
 public:
  explicit Directory(const std::string& bytes) {
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    zip_.reset(source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr);
    if (!zip_) Fail("An archive that libzip cannot open opened as a bundle");
  }

  /// What the entry declares; a bundle that opened has bounded it.
  std::uint64_t Declared(const std::string& entry) const {
    zip_stat_t stat;
    if (zip_stat(zip_.get(), entry.c_str(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) return 0;
    return stat.size;
  }

  void CheckBounds() const {
    const auto entries = static_cast<std::uint64_t>(zip_get_num_entries(zip_.get(), 0));
    if (entries > engine::kMostBundleEntries) Fail("A bundle of too many entries opened");
    std::uint64_t total = 0;
    for (std::uint64_t i = 0; i < entries; ++i) {
      zip_stat_t stat;
      if (zip_stat_index(zip_.get(), i, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) continue;
      if (stat.size > engine::kLargestBundleEntry)
        Fail("A bundle opened with an entry too large:", stat.name);
      total += stat.size;
    }
    if (total > engine::kLargestBundleContent) Fail("A bundle opened that declares too much");
  }

  /// The first bytes of the entry, whatever its checksum.
  std::string Read(const std::string& entry) const {
    std::string text;
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen(zip_.get(), entry.c_str(), 0),
                                                                  zip_fclose);
    std::array<char, 1 << 16> chunk;
    zip_int64_t count = 0;
    while (file && text.size() < engine::kLargestBundleEntry &&
           (count = zip_fread(file.get(), chunk.data(), chunk.size())) > 0) {
      text.append(chunk.data(), static_cast<std::size_t>(count));
    }
    return text;
  }

 private:
  Zip zip_{nullptr, zip_discard};
};

template <class T>
std::size_t SizeOf(const T& asset) {
  if constexpr (std::same_as<T, engine::Sprite>) return asset.texture->packed().size();
  if constexpr (std::same_as<T, engine::TextAsset>) return asset.text.size();
  if constexpr (std::same_as<T, engine::AudioClip>) return asset.ogg.size();
  if constexpr (std::same_as<T, engine::Font>) return asset.file.size();
  return 0;
}

/// Loads every asset of the kind, and uses it as the game would.
template <class T>
void LoadAll(engine::Bundle& bundle, const Directory& directory, std::string_view folder,
             std::string_view extension) {
  for (const std::string& name : bundle.Names<T>()) {
    const std::string entry = std::string(folder) + name + std::string(extension);
    const std::shared_ptr<const T> asset = bundle.Load<T>(name);
    if (!asset) continue;
    if (bundle.Load<T>(name) != asset) Fail("An asset that is held was made again:", entry);
    if (SizeOf(*asset) > directory.Declared(entry))
      Fail("An asset holds more than its entry declares:", entry);
    if constexpr (std::same_as<T, engine::Sprite>) {
      const engine::PackedRows rows(asset->texture->packed());
      if (4ull * rows.width() * rows.height() > engine::kLargestBundleEntry)
        Fail("A sprite too large:", entry);
      asset->texture->Decode();
    } else if constexpr (std::same_as<T, engine::Template>) {
      if (Depth(directory.Read(entry)) > engine::kDeepestJson) Fail("A template too deep was taken:", entry);
      try {
        asset->Instantiate().DestroyNow();
      } catch (const std::runtime_error&) {
        // damaged, and named
      }
    } else if constexpr (std::same_as<T, engine::Font>) {
      if (const auto typeface = engine::Typeface::Of(asset)) typeface->Measure(U'A');
    }
  }
}

/// CRC-32 as zip has it.
std::uint32_t Checksum(const std::uint8_t* data, std::size_t size) {
  std::uint32_t crc = ~0u;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  return ~crc;
}

std::uint32_t Number(const std::uint8_t* at, int length) {
  std::uint32_t value = 0;
  while (length-- > 0) value = value << 8 | at[length];
  return value;
}

void PutNumber(std::uint8_t* at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

constexpr std::size_t kDirectoryHeader = 46, kOwnHeader = 30;

/// Where the directory's header of each entry begins.
std::vector<std::size_t> DirectoryHeaders(const std::uint8_t* data, std::size_t size) {
  std::vector<std::size_t> headers;
  for (std::size_t at = 0; at + kDirectoryHeader <= size; ++at) {
    if (Number(data + at, 4) == 0x02014b50) headers.push_back(at);
  }
  return headers;
}

/// Gives every stored entry the checksum of its bytes again, in its own header and in the directory, so that
/// what is changed inside an entry is read on rather than refused for its checksum.
void SettleChecksums(std::uint8_t* data, std::size_t size) {
  for (const std::size_t at : DirectoryHeaders(data, size)) {
    if (Number(data + at + 10, 2) != 0) continue;
    const std::size_t own = Number(data + at + 42, 4), stored = Number(data + at + 20, 4);
    if (own > size || size - own < kOwnHeader || Number(data + own, 4) != 0x04034b50) continue;
    const std::size_t start = own + kOwnHeader + Number(data + own + 26, 2) + Number(data + own + 28, 2);
    if (start > size || size - start < stored) continue;
    const std::uint32_t crc = Checksum(data + start, stored);
    PutNumber(data + at + 16, crc);
    PutNumber(data + own + 14, crc);
  }
}

/// Makes one entry declare another size than it holds, as a hostile bundle would.
void Misdeclare(std::uint8_t* data, std::size_t size, unsigned seed) {
  const std::vector<std::size_t> headers = DirectoryHeaders(data, size);
  if (headers.empty()) return;
  std::uint8_t* declared = data + headers[seed % headers.size()] + 24;
  const std::uint32_t was = Number(declared, 4);
  const std::array<std::uint32_t, 4> lies{was / 2, was - 1, was * 2 + 1, seed};
  PutNumber(declared, lies[seed / 16 % lies.size()]);
}

}  // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize)
    __attribute__((weak));

/// An entry as the directory gives it, with the bytes that it stores.
struct Entry {
  std::string name, bytes;
  std::uint32_t method, crc, declared;
};

std::vector<Entry> EntriesOf(const std::uint8_t* data, std::size_t size) {
  std::vector<Entry> entries;
  for (const std::size_t at : DirectoryHeaders(data, size)) {
    const std::size_t own = Number(data + at + 42, 4), stored = Number(data + at + 20, 4);
    const std::size_t nameLength = Number(data + at + 28, 2);
    if (size - at - kDirectoryHeader < nameLength || own > size || size - own < kOwnHeader) return {};
    const std::size_t start = own + kOwnHeader + Number(data + own + 26, 2) + Number(data + own + 28, 2);
    if (start > size || size - start < stored) return {};
    const auto text = [data](std::size_t from, std::size_t length) {
      return std::string(reinterpret_cast<const char*>(data + from), length);
    };
    entries.push_back({text(at + kDirectoryHeader, nameLength), text(start, stored),
                       Number(data + at + 10, 2), Number(data + at + 16, 4), Number(data + at + 24, 4)});
  }
  return entries;
}

/// The entries laid out as an archive, each stored as it is.
std::string ArchiveOf(const std::vector<Entry>& entries) {
  std::string own, directory, end;
  const auto put = [](std::string& out, std::size_t value, int length) {
    for (int i = 0; i < length; ++i) out += static_cast<char>(value >> (8 * i));
  };
  for (const auto& [name, bytes, method, crc, declared] : entries) {
    const std::size_t offset = own.size();
    put(own, 0x04034b50, 4);
    put(directory, 0x02014b50, 4);
    put(directory, 20, 2);  // made by
    for (std::string* header : {&own, &directory}) {
      put(*header, 20, 2);  // needed to read it
      put(*header, 0, 2);   // flags
      put(*header, method, 2);
      put(*header, 0, 4);  // time and date
      put(*header, crc, 4);
      put(*header, bytes.size(), 4);
      put(*header, declared, 4);
      put(*header, name.size(), 2);
      put(*header, 0, 2);  // extra field
    }
    directory.append(10, '\0');  // comment, disk, attributes
    put(directory, offset, 4);
    own += name + bytes;
    directory += name;
  }
  put(end, 0x06054b50, 4);
  put(end, 0, 4);
  put(end, entries.size(), 2);
  put(end, entries.size(), 2);
  put(end, directory.size(), 4);
  put(end, own.size(), 4);
  put(end, 0, 2);
  return own + directory + end;
}

/// Puts one list of a JSON text inside another, which takes that part of it one level deeper; false for a
/// text without a list.
bool Wrap(std::string& json, unsigned seed) {
  std::vector<std::size_t> lists;
  for (std::size_t at = 0; at < json.size(); ++at) {
    if (json[at] == '[') lists.push_back(at);
  }
  if (lists.empty()) return false;
  const std::size_t start = lists[seed % lists.size()];
  std::size_t depth = 0;
  // Where the list that begins at `start` ends.
  const std::size_t end = FindBracket(json, start, [&](bool opens) {
    if (!opens) return --depth == 0;
    ++depth;
    return false;
  });
  if (end == json.size()) return false;
  json.insert(end + 1, "]");
  json.insert(start, "[");
  return true;
}

/// Changes what one stored entry holds, its length too, and lays the archive out again around it.
std::size_t MutateEntry(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed) {
  std::vector<Entry> entries = EntriesOf(data, size);
  std::vector<Entry*> stored;
  for (Entry& entry : entries) {
    if (entry.method == 0) stored.push_back(&entry);
  }
  if (stored.empty()) return 0;
  Entry& entry = *stored[seed % stored.size()];
  const std::size_t length = entry.bytes.size();
  if (seed / 8 % 4 != 0 || !Wrap(entry.bytes, seed / 32)) {
    entry.bytes.resize(std::max<std::size_t>(2 * length, 64));
    entry.bytes.resize(
        LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(entry.bytes.data()), length, entry.bytes.size()));
  }
  entry.crc = Checksum(reinterpret_cast<const std::uint8_t*>(entry.bytes.data()), entry.bytes.size());
  entry.declared = static_cast<std::uint32_t>(entry.bytes.size());
  const std::string archive = ArchiveOf(entries);
  if (archive.size() > maxSize) return 0;
  std::copy(archive.begin(), archive.end(), data);
  return archive.size();
}

/// Some mutations change what a stored entry holds, or nest its JSON deeper, and keep the archive whole; the
/// rest change any byte. Of those, most keep the checksums right, a few leave them wrong, which must be
/// refused, and a few make an entry lie about its size.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
  if (seed % 8 >= 5) {
    if (const std::size_t changed = MutateEntry(data, size, maxSize, seed / 8)) return changed;
  }
  size = LLVMFuzzerMutate(data, size, maxSize);
  if (seed % 8 == 1) Misdeclare(data, size, seed / 8);
  if (seed % 8 != 0) SettleChecksums(data, size);
  return size;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Run run;
  const std::string bytes = fuzz::Text(data, size);
  engine::BundlePtr bundle;
  try {
    bundle = engine::Bundle::FromBytes("fuzzed", bytes);
  } catch (const std::runtime_error& error) {
    if (!std::string_view(error.what()).starts_with("Cannot open the bundle fuzzed")) Fail(error.what());
    return 0;
  }
  const Directory directory(bytes);
  directory.CheckBounds();
  if (Depth(directory.Read("index.json")) > engine::kDeepestJson) Fail("An index too deep was taken");
  LoadAll<engine::Sprite>(*bundle, directory, "sprites/", ".pic");
  LoadAll<engine::Template>(*bundle, directory, "templates/", ".json");
  LoadAll<engine::TextAsset>(*bundle, directory, "texts/", "");
  LoadAll<engine::AudioClip>(*bundle, directory, "sounds/", ".ogg");
  LoadAll<engine::Font>(*bundle, directory, "fonts/", "");
  return 0;
}
