/*
 * Helps the packer to find source files, to name them and their lines, and to replace output files
 * in one step.
 */
#include "pack/files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "engine/storage/files.h"

namespace pack {

std::vector<fs::path> FilesUnder(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
  }
  // The iterator's order is unspecified and may differ between machines.
  std::ranges::sort(files);
  return files;
}

std::string NameWithin(const fs::path& folder, const fs::path& file) {
  std::string name = file.lexically_relative(folder).replace_extension().generic_string();
  return name.starts_with("../") ? "" : name;
}

int LineAt(std::string_view text, std::size_t offset) {
  // Counts the line breaks before the offset, so a line break belongs to the line it ends.
  return 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
}

void Publish(const fs::path& file, std::string_view bytes) {
  std::error_code missing;
  // For a missing file file_size sets the error code and returns the largest value instead of
  // throwing. Comparing sizes first spares most reads of changed files.
  if (fs::file_size(file, missing) == bytes.size() && engine::ReadWholeFile(file) == bytes) return;

  fs::create_directories(file.parent_path());
  // The draft lies in the same folder because a rename is atomic only within one file system. The
  // thread's id keeps simultaneous writers apart.
  const fs::path draft = fmt::format("{}.{}.part", file.string(), gettid());
  std::ofstream out(draft, std::ios::binary);
  out << bytes;
  // Closing flushes, so a full disk shows up in the test below, before the old file is replaced.
  out.close();
  if (!out) {
    fs::remove(draft);
    throw std::runtime_error("Cannot write " + file.string());
  }
  fs::rename(draft, file);
}

}  // namespace pack
