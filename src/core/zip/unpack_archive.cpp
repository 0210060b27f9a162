/*
 * Unpacks an archive in one pass over its entries, after the declared sizes have been held against
 * the limits and the free space. Each name is filtered and normalised, its folders are made one
 * level at a time, and its bytes go through a `DraftFile` that is committed at the end. A failure
 * or a quit leaves by an exception, which drops the draft in hand and keeps the files already
 * committed.
 */
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <set>

#include "core/json/packaged_record.h"
#include "core/threads/workers.h"
#include "core/zip/archive.h"
#include "core/zip/draft_file.h"
#include "core/zip/zip_file.h"
#include "engine/reflect/declare.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/zip_entries.h"

namespace Z_SDK {
namespace {

namespace fs = std::filesystem;

void ThrowIfQuitting() {
  if (Zelvik::Workers::IsStopping()) throw std::runtime_error("the application is quitting");
}

bool IsUnwanted(std::string_view name) {
  return std::ranges::any_of(std::array{"__MACOSX", ".DS_Store", ".zip"},
                             [&](const char* mark) { return name.find(mark) != std::string_view::npos; });
}

// Needs a normalised, non-empty path: there, any ".." that climbs out stands first. "a/../../b"
// becomes "../b" and is caught, while "a/../b" becomes "b" and passes.
bool LeadsOutside(const fs::path& normal) { return normal.is_absolute() || *normal.begin() == ".."; }

// Each level is checked before the next is made below it, since a link halfway down would carry
// the rest of the path elsewhere. A folder that exists already is no error.
fs::path CreateFolders(fs::path folder, const fs::path& below) {
  for (const fs::path& name : below) {
    folder /= name;
    if (is_symlink(folder)) throw std::runtime_error(folder.string() + " is a link");
    create_directory(folder);
  }
  return folder;
}

/// Before anything is written. The entries are all counted, also those that are skipped.
void CheckSize(zip_t* zip, const fs::path& archive, const fs::path& folder, const UnpackLimits& limits) {
  const std::uintmax_t total =
      engine::CheckDeclaredSizes(zip, archive.string(), limits.Entries(), limits.Bytes());
  // The rest is for the game's own saves, and for a copy where the restore cannot link.
  if (const std::uintmax_t free = fs::space(folder).available; total > free / 2) {
    // With 100 bytes free, a total of 50 passes and 51 is refused.
    throw std::runtime_error(
        fmt::format("{} would unpack to {} bytes, and only {} are free", archive.string(), total, free));
  }
}

/// No entry writes more than it declares, and `CheckSize` has bounded what they declare together.
void Extract(zip_t* zip, zip_uint64_t index, const fs::path& target) {
  // The draft lies beside `target`, so the parent folder must exist by now. If a chunk throws, the
  // draft is removed and an older `target` stays as it was.
  DraftFile file(target, "unzip");
  engine::ReadEntry(zip, index, target.string(), [&file](std::string_view chunk) {
    ThrowIfQuitting();
    file.Write(chunk.data(), chunk.size());
  });
  file.Commit();
}

}  // namespace

RECORD(UnpackLimits) { FIELDS(maxUnpackedBytes, maxEntries); }

UnpackLimits UnpackLimits::Load() { return Zelvik::LoadPackagedRecord<UnpackLimits>("Archives"); }

void UnpackArchive(const fs::path& archive, const fs::path& folder, const std::string& filter, bool overwrite,
                   const UnpackLimits& limits) {
  engine::MakeFolders(folder);
  const ZipFile zip = OpenZip(archive, ZIP_RDONLY);
  CheckSize(zip.get(), archive, folder, limits);
  std::set<fs::path> written;
  for (zip_int64_t index = 0; index < zip_get_num_entries(zip.get(), 0); ++index) {
    ThrowIfQuitting();
    const char* rawName = zip_get_name(zip.get(), index, 0);
    if (!rawName) throw std::runtime_error(archive.string() + ": " + zip_strerror(zip.get()));
    const std::string_view name = rawName;
    if (name.empty() || IsUnwanted(name) || name.find(filter) == std::string_view::npos) continue;
    const fs::path path = fs::path(name).lexically_normal();
    if (LeadsOutside(path) || path == ".") continue;

    const fs::path parent = CreateFolders(folder, path.parent_path());
    // A name with a trailing slash, such as "a/b/", has no file name, and its folders now exist.
    // Of names that normalise to the same path, such as "a/b" and "a//b", only the first is
    // written.
    if (!path.has_filename() || !written.insert(path).second) continue;
    const fs::path target = parent / (path.filename() == "Android" ? "ZipAndroid" : path.filename());
    if (overwrite || !exists(target)) Extract(zip.get(), index, target);
  }
}

void CheckHeaders(const fs::path& archive) {
  int code = 0;
  const ZipFile zip(engine::OpenZipFile(archive, ZIP_RDONLY | ZIP_CHECKCONS, &code), zip_discard);
  // libzip compares the headers before it looks for names that repeat, which the unpacking allows.
  if (zip || code == ZIP_ER_EXISTS) return;
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  ThrowZipError(archive, error);
}

}  // namespace Z_SDK
