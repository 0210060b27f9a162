#pragma once

#include <zip.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/storage/zip_opening.h"

namespace Z_SDK {

/// An open archive. Changes are dropped unless it is closed with `zip_close` and released.
using ZipFile = std::unique_ptr<zip_t, decltype(&zip_discard)>;

inline ZipFile OpenZip(const std::filesystem::path& file, int flags) {
  int code = 0;
  if (zip_t* zip = engine::OpenZipFile(file, flags, &code)) return {zip, zip_discard};
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  const std::string cause = zip_error_strerror(&error);
  zip_error_fini(&error);
  throw std::runtime_error(file.string() + ": " + cause);
}

}  // namespace Z_SDK
