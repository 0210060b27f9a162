#pragma once

#include <zip.h>

#include <cstdint>
#include <functional>
#include <string_view>

// An archive's directory says how large each entry is, but nothing holds its data to that: an entry may
// inflate to a thousand times its stored bytes, or to more than it declares. These read an archive from
// outside within what it declares, and bound that first. Each throws a `std::runtime_error` that begins with
// `name`.
namespace engine {

/// What an entry declares it holds; 0 when the directory does not say.
std::uint64_t DeclaredSize(zip_t* zip, zip_uint64_t index);

/// Refuses an archive of more than `maxEntries` entries, or whose entries declare more than `maxBytes`
/// together or more than `maxEntryBytes` one of them. Gives what they declare together.
std::uint64_t CheckDeclaredSizes(zip_t* zip, std::string_view name, std::uint64_t maxEntries,
                                 std::uint64_t maxBytes, std::uint64_t maxEntryBytes = UINT64_MAX);

/// Reads the entry to its end, handing each chunk to `take` as it comes; refuses it as soon as it holds more
/// than it declares. Only the read that finds the end compares the checksum, so an entry is whole and
/// unchanged only once this returns.
void ReadEntry(zip_t* zip, zip_uint64_t index, std::string_view name,
               const std::function<void(std::string_view chunk)>& take);

}  // namespace engine
