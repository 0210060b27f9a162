#pragma once

#include <zip.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/storage/zip_opening.h"

namespace Z_SDK {

/// An open archive. Changes are dropped unless it is closed with `zip_close` and released.
using ZipFile = std::unique_ptr<zip_t, decltype(&zip_discard)>;

/// The error's text, after the archive's name.
[[noreturn]] inline void ThrowZipError(const std::filesystem::path& file, zip_error_t& error) {
  const std::string cause = zip_error_strerror(&error);
  zip_error_fini(&error);
  throw std::runtime_error(file.string() + ": " + cause);
}

inline ZipFile OpenZip(const std::filesystem::path& file, int flags) {
  int code = 0;
  if (zip_t* zip = engine::OpenZipFile(file, flags, &code)) return {zip, zip_discard};
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  ThrowZipError(file, error);
}

/// An archive on a source, which it frees; `file` names it in errors.
inline ZipFile OpenZip(zip_source_t* source, const std::filesystem::path& file, int flags) {
  zip_error_t error;
  zip_error_init(&error);
  if (zip_t* zip = engine::OpenZipSource(source, flags, &error)) {
    zip_error_fini(&error);
    return {zip, zip_discard};
  }
  zip_source_free(source);
  ThrowZipError(file, error);
}

}  // namespace Z_SDK
