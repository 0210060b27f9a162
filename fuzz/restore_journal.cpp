// The work folder that a restore cut short leaves, read at the next start: its journal, with or without a
// whole checksum, and the mark that all was moved, over a save whose old files lie aside.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>

#include "core/crypto/digest.h"
#include "fuzz/fuzz_run.h"
#include "sdk/cloud/file_replacement.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kHeader = "replacement 2\n";

void Write(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// Every path below `folder`, with the size of each file.
std::set<std::pair<std::string, std::uintmax_t>> Listing(const fs::path& folder) {
  std::set<std::pair<std::string, std::uintmax_t>> listing;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    listing.emplace(entry.path().lexically_relative(folder).string(),
                    entry.is_regular_file() ? entry.file_size() : 0);
  return listing;
}

}  // namespace

// The first byte chooses: 1, the journal is sealed with its checksum, so that its records are read; 2, the
// mark that all was moved is there; 4, the new files are still staged. The rest is the journal, after its
// header.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t choice = data[0];
  const std::string records = fuzz::Text(data + 1, size - 1);

  const TempFolder temp;
  const fs::path root = temp / "data", work = root / Z_SDK::FileReplacement::kWorkFolder,
                 outside = temp / "outside";
  Write(outside / "Setting", "outside");
  Write(outside / "zelvik/zelvik.data", "outside");
  for (const fs::path& folder : {root, work / "old"}) {
    Write(folder / "Setting", folder == root ? "new" : "old");
    Write(folder / "zelvik/zelvik.data", folder == root ? "new" : "old");
  }
  Write(work / "old/GameTips", "old");
  if (choice & 4) {
    fs::create_directories(work / "new/zelvik");
    fs::create_hard_link(root / "Setting", work / "new/Setting");
    fs::create_hard_link(root / "zelvik/zelvik.data", work / "new/zelvik/zelvik.data");
  }
  if (choice & 2) Write(work / "done", "");
  std::string journal = std::string(kHeader) + records;
  if (choice & 1) journal.append("end\t").append(Zelvik::Sha256Hex(journal)).push_back('\0');
  Write(work / "journal", (choice & 1) ? journal : records);
  const auto before = Listing(outside);

  try {
    Z_SDK::FileReplacement::Recover(root);
  } catch (const std::exception&) {
    // the game stops and names the folder, keeping the files
  }
  if (Listing(outside) != before || std::distance(fs::directory_iterator(temp.path()), {}) != 2) {
    std::cerr << "The recovery changed what lies outside the data folder\n";
    std::abort();
  }
  return 0;
}
