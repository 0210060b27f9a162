#include <algorithm>
#include <list>
#include <optional>
#include <tuple>

#include "core/threads/workers.h"
#include "core/zip/archive.h"
#include "core/zip/draft_file.h"
#include "core/zip/zip_file.h"
#include "core/zip/zip_helper.h"
#include "engine/storage/drafts.h"
#include "engine/storage/files.h"
#include "engine/time/time.h"

namespace Z_SDK {
namespace {

namespace fs = std::filesystem;

constexpr int kCompressionLevel = 9;

/// Feeds one file to libzip. The game may save while it is packed, so the file is read whole, at one moment:
/// when its turn comes, so that only one is in memory at a time.
class FileSource {
 public:
  explicit FileSource(fs::path file) : file_(std::move(file)) {}

  static zip_int64_t Callback(void* self, void* data, zip_uint64_t length, zip_source_cmd_t command) {
    return static_cast<FileSource*>(self)->Serve(data, length, command);
  }

  /// Why the file could not be read, naming it; empty while it could.
  const std::string& failure() const { return failure_; }

 private:
  zip_int64_t Serve(void* data, zip_uint64_t length, zip_source_cmd_t command) {
    switch (command) {
      case ZIP_SOURCE_STAT: return Load() ? Describe(*static_cast<zip_stat_t*>(data)) : -1;
      case ZIP_SOURCE_OPEN: return Load() ? 0 : -1;
      case ZIP_SOURCE_READ: {
        if (Workers::IsStopping()) {
          zip_error_set(&error_, ZIP_ER_READ, ECANCELED);
          return -1;
        }
        const std::size_t count = bytes_.copy(static_cast<char*>(data), length, position_);
        position_ += count;
        return static_cast<zip_int64_t>(count);
      }
      case ZIP_SOURCE_CLOSE: std::string().swap(bytes_); return 0;
      case ZIP_SOURCE_ERROR: return zip_error_to_data(&error_, data, length);
      case ZIP_SOURCE_SUPPORTS: return ZIP_SOURCE_SUPPORTS_READABLE;
      default: return 0;
    }
  }

  bool Load() {
    if (size_) return true;
    try {
      bytes_ = engine::ReadWholeFile(file_);
      size_ = bytes_.size();
    } catch (const std::system_error& error) {
      zip_error_set(&error_, ZIP_ER_READ, error.code().value());
      failure_ = error.what();
    }
    return size_.has_value();
  }

  zip_int64_t Describe(zip_stat_t& stat) const {
    zip_stat_init(&stat);
    stat.size = *size_;
    stat.mtime = packedAt_;
    stat.valid = ZIP_STAT_SIZE | ZIP_STAT_MTIME;
    return sizeof stat;
  }

  fs::path file_;
  std::time_t packedAt_ = std::chrono::system_clock::to_time_t(engine::Time::WallClock());
  std::string bytes_;
  std::optional<std::size_t> size_;
  std::size_t position_ = 0;
  zip_error_t error_{};
  std::string failure_;
};

/// Where libzip writes the archive: a draft of ours, so that a kill leaves only what the next start removes,
/// in place of a temporary file of libzip's own naming beside the archive.
class ArchiveOutput {
 public:
  explicit ArchiveOutput(fs::path archive) : archive_(std::move(archive)) {}

  static zip_int64_t Callback(void* self, void* data, zip_uint64_t length, zip_source_cmd_t command) {
    return static_cast<ArchiveOutput*>(self)->Serve(data, length, command);
  }

  const std::string& failure() const { return failure_; }

 private:
  zip_int64_t Serve(void* data, zip_uint64_t length, zip_source_cmd_t command) {
    try {
      switch (command) {
        case ZIP_SOURCE_BEGIN_WRITE: draft_.emplace(archive_, "zip"); return 0;
        case ZIP_SOURCE_WRITE: draft_->Write(data, length); return static_cast<zip_int64_t>(length);
        case ZIP_SOURCE_SEEK_WRITE: {
          const auto* seek = ZIP_SOURCE_GET_ARGS(zip_source_args_seek_t, data, length, &error_);
          if (!seek) return -1;
          draft_->Seek(seek->offset, seek->whence);
          return 0;
        }
        case ZIP_SOURCE_TELL_WRITE: return draft_->Tell();
        case ZIP_SOURCE_COMMIT_WRITE: draft_->Commit(); [[fallthrough]];
        case ZIP_SOURCE_ROLLBACK_WRITE: draft_.reset(); return 0;
        // There is no archive to read: this one is new.
        case ZIP_SOURCE_STAT: zip_error_set(&error_, ZIP_ER_READ, ENOENT); return -1;
        case ZIP_SOURCE_ERROR: return zip_error_to_data(&error_, data, length);
        case ZIP_SOURCE_SUPPORTS: return ZIP_SOURCE_SUPPORTS_WRITABLE;
        case ZIP_SOURCE_FREE: return 0;
        default: zip_error_set(&error_, ZIP_ER_OPNOTSUPP, 0); return -1;
      }
    } catch (const std::system_error& error) {
      zip_error_set(&error_, ZIP_ER_WRITE, error.code().value());
      failure_ = error.what();
    } catch (const std::exception& error) {
      zip_error_set(&error_, ZIP_ER_WRITE, 0);
      failure_ = error.what();
    }
    return -1;
  }

  fs::path archive_;
  std::optional<DraftFile> draft_;
  zip_error_t error_{};
  std::string failure_;
};

/// Without drafts: a save that is under way renames its own before their turn comes. Without links: what they
/// lead to may lie outside the folder, and archives are uploaded.
void CollectFiles(const fs::path& folder, const std::vector<std::string>& excludedFolders,
                  std::vector<fs::path>& files) {
  std::error_code error;
  fs::directory_iterator entries(folder, error);
  for (fs::directory_iterator end; !error && entries != end; entries.increment(error)) {
    const fs::directory_entry& entry = *entries;
    const std::string name = entry.path().filename();
    if (entry.is_symlink(error)) {
      ZipHelper::Logs(entry.path().string() + " is a link, and is not packed");
    } else if (name.find(".DS_Store") != std::string::npos) {
      continue;
    } else if (entry.is_directory(error)) {
      if (std::ranges::count(excludedFolders, name) == 0) CollectFiles(entry.path(), excludedFolders, files);
    } else if (!engine::IsDraft(name) && entry.is_regular_file(error)) {
      files.push_back(entry.path());
    }
  }
  if (error) throw std::system_error(error, "Cannot read " + folder.string());
}

bool AddEntry(zip_t* zip, const std::string& name, FileSource& content) {
  zip_source_t* source = zip_source_function(zip, &FileSource::Callback, &content);
  const zip_int64_t index = source ? zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_GUESS) : -1;
  if (index < 0) {
    zip_source_free(source);
    return false;
  }
  return zip_set_file_compression(zip, index, ZIP_CM_DEFLATE, kCompressionLevel) == 0;
}

}  // namespace

void PackFolder(const fs::path& folder, const fs::path& archive,
                const std::vector<std::string>& excludedFolders) {
  std::vector<fs::path> files;
  CollectFiles(folder, excludedFolders, files);
  if (exists(archive)) std::erase_if(files, [&](const fs::path& file) { return equivalent(file, archive); });
  if (files.empty()) {
    // libzip writes no archive without entries; that is the end record alone.
    const std::string endRecord = "PK\5\6" + std::string(18, '\0');
    DraftFile draft(archive, "zip");
    draft.Write(endRecord.data(), endRecord.size());
    return draft.Commit();
  }

  // Both outlive the archive, which calls them until it is freed.
  ArchiveOutput output(archive);
  std::list<FileSource> sources;
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* target = zip_source_function_create(&ArchiveOutput::Callback, &output, &error);
  if (!target) ThrowZipError(archive, error);
  zip_error_fini(&error);
  ZipFile zip = OpenZip(target, archive, ZIP_CREATE | ZIP_TRUNCATE);

  const auto add = [&](const fs::path& file) {
    return AddEntry(zip.get(), file.lexically_relative(folder), sources.emplace_back(file));
  };
  if (!std::ranges::all_of(files, add) || zip_close(zip.get()) != 0) {
    // The file that could not be read says more than the archive that could not be written.
    const auto unread =
        std::ranges::find_if(sources, [](const FileSource& s) { return !s.failure().empty(); });
    if (unread != sources.end()) throw std::runtime_error(unread->failure());
    if (!output.failure().empty()) throw std::runtime_error(output.failure());
    throw std::runtime_error(archive.string() + ": " + zip_strerror(zip.get()));
  }
  std::ignore = zip.release();  // closing has freed it
}

}  // namespace Z_SDK
