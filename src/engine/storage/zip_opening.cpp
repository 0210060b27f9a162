/*
 * Opens zip archives after making sure that one throwaway opening, of an empty archive in memory,
 * has already run.
 */
#include "engine/storage/zip_opening.h"

namespace engine {
namespace {

void SettleFirstOpening() {
  // The language runs a local static's initialiser once and makes other threads wait for it, so
  // none reaches its own opening while the first is under way.
  [[maybe_unused]] static const bool settled = [] {
    zip_source_t* empty = zip_source_buffer_create(nullptr, 0, 0, nullptr);
    if (zip_t* zip = empty ? zip_open_from_source(empty, ZIP_TRUNCATE, nullptr) : nullptr) {
      zip_discard(zip);  // frees `empty` too
    } else {
      // A failed opening leaves the source with its caller. Null is accepted here.
      zip_source_free(empty);
    }
    return true;
  }();
}

}  // namespace

zip_t* OpenZipSource(zip_source_t* source, int flags, zip_error_t* error) {
  SettleFirstOpening();
  return zip_open_from_source(source, flags, error);
}

zip_t* OpenZipFile(const std::filesystem::path& file, int flags, int* error) {
  SettleFirstOpening();
  return zip_open(file.c_str(), flags, error);
}

}  // namespace engine
