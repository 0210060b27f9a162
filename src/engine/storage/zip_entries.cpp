/*
 * Reads zip entries under limits that are checked in two stages. First the sizes in the archive's
 * directory are added up and compared with the caller's limits, without unpacking anything; then
 * each entry is read in chunks and held to the size it declared. The first stage bounds the second
 * only if the caller runs it before reading.
 */
#include "engine/storage/zip_entries.h"

#include <fmt/format.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace engine {

std::uint64_t DeclaredSize(zip_t* zip, zip_uint64_t index) {
  zip_stat_t stat;
  if (zip_stat_index(zip, index, 0, &stat) != 0) throw std::runtime_error(zip_strerror(zip));
  // An unknown size counts as 0, so it adds nothing to the total, and `ReadEntry` refuses such an
  // entry at its first byte.
  return (stat.valid & ZIP_STAT_SIZE) ? stat.size : 0;
}

std::uint64_t CheckDeclaredSizes(zip_t* zip, std::string_view name, std::uint64_t maxEntries,
                                 std::uint64_t maxBytes, std::uint64_t maxEntryBytes) {
  const auto entries = static_cast<std::uint64_t>(zip_get_num_entries(zip, 0));
  if (entries > maxEntries) {
    throw std::runtime_error(
        fmt::format("{} holds {} entries, more than the {} allowed", name, entries, maxEntries));
  }
  std::uint64_t total = 0;
  for (std::uint64_t index = 0; index < entries; ++index) {
    const std::uint64_t size = DeclaredSize(zip, index);
    // Subtracting avoids the overflow that `total + size` could have; `total` never exceeds
    // `maxBytes`, so the difference cannot wrap. With 100 allowed and 90 used, 10 passes and 11 is
    // refused.
    if (size > maxBytes - total) {
      throw std::runtime_error(
          fmt::format("{} would unpack to more than the {} bytes allowed", name, maxBytes));
    }
    if (size > maxEntryBytes) {
      const char* entry = zip_get_name(zip, index, 0);
      throw std::runtime_error(fmt::format("{} declares {} bytes for {}, more than the {} an entry may hold",
                                           name, size, entry ? entry : "an entry", maxEntryBytes));
    }
    total += size;
  }
  return total;
}

void ReadEntry(zip_t* zip, zip_uint64_t index, std::string_view name,
               const std::function<void(std::string_view chunk)>& take) {
  const std::uint64_t declared = DeclaredSize(zip, index);
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(zip, index, 0), zip_fclose);
  if (!entry) throw std::runtime_error(fmt::format("{}: {}", name, zip_strerror(zip)));
  std::array<char, 1 << 16> chunk;
  std::uint64_t read = 0;
  // Zero ends the loop. A failure is negative, which counts as true, so it reaches the test below.
  while (const zip_int64_t count = zip_fread(entry.get(), chunk.data(), chunk.size())) {
    if (count < 0) throw std::runtime_error(fmt::format("{}: {}", name, zip_file_strerror(entry.get())));
    read += static_cast<std::uint64_t>(count);
    // Tested before the chunk is handed on, so `take` never sees a byte past the declared size,
    // though it may have had earlier chunks.
    if (read > declared) throw std::runtime_error(fmt::format("{} holds more than its entry declares", name));
    take({chunk.data(), static_cast<std::size_t>(count)});
  }
}

}  // namespace engine
