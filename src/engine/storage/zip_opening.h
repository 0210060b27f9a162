#pragma once

#include <zip.h>

#include <filesystem>

namespace engine {

// libzip 1.7 works out, on its first opening and without a lock, which calls a writable source must answer.
// Two first openings on different threads can then take a writable archive for a read-only one. Every
// archive is opened through these, which settle that once beforehand.

/// `zip_open_from_source`, safe on any thread.
zip_t* OpenZipSource(zip_source_t* source, int flags, zip_error_t* error);
/// `zip_open`, safe on any thread.
zip_t* OpenZipFile(const std::filesystem::path& file, int flags, int* error);

}  // namespace engine
