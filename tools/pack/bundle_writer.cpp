/*
 * Collects assets in memory and turns them into a zip archive with one fixed date on its entries.
 * The Add methods fill a sorted map of entries, and AddSprite also fills the index, which is
 * stored as "index.json". Bytes builds the archive from both in a memory buffer. Save compares
 * digests first and calls Bytes only when the file on disk is not the archive noted for these
 * assets.
 */
#include "pack/bundle_writer.h"

#include <zip.h>

#include <memory>

#include "core/crypto/digest.h"
#include "engine/storage/files.h"
#include "engine/storage/zip_opening.h"

namespace pack {
namespace {

using engine::Json;

/// 1 January 1980, the first day that a zip archive knows.
constexpr zip_uint16_t kFixedDate = 1 << 5 | 1;

void Check(bool succeeded) {
  if (!succeeded) throw std::runtime_error("Cannot build a bundle's archive");
}

/// `bytes` must last until the archive is closed.
void AddEntry(zip_t* zip, const std::string& name, const std::string& bytes, bool deflated) {
  // The final 0 tells libzip not to free the buffer: it stays the caller's and is read only when
  // the archive is closed.
  zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
  const zip_int64_t index = zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8);
  // zip_file_add takes the source over only when it succeeds.
  if (index < 0) zip_source_free(source);
  // The && chain keeps a negative index away from the two setters. The fixed date keeps the time
  // of the run out of the bytes.
  Check(index >= 0 &&
        zip_set_file_compression(zip, index, deflated ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 1) == 0 &&
        zip_file_set_dostime(zip, index, 0, kFixedDate, 0) == 0);
}

std::string ReadAll(zip_source_t* source) {
  zip_stat_t stat;
  Check(zip_source_stat(source, &stat) == 0 && zip_source_open(source) == 0);
  std::string bytes(stat.size, '\0');
  Check(zip_source_read(source, bytes.data(), bytes.size()) == zip_int64_t(bytes.size()));
  return bytes;
}

}  // namespace

void BundleWriter::AddSprite(const std::string& name, const Symbol& symbol, Raster raster) {
  Json layout = {{"size", {symbol.box.width, symbol.box.height}}, {"ink", raster.ink}};
  if (symbol.slice) layout["border"] = *symbol.slice;
  // A name added twice replaces both the layout here and the picture below, so the two stay in
  // step.
  index_["sprites"][name] = std::move(layout);
  entries_["sprites/" + name + ".pic"] = {std::move(raster.packed), false};
}

void BundleWriter::AddTemplate(const std::string& name, std::string json) {
  entries_["templates/" + name + ".json"] = {std::move(json), true};
}

void BundleWriter::AddSound(const std::string& name, std::string ogg) {
  entries_["sounds/" + name + ".ogg"] = {std::move(ogg), false};
}

void BundleWriter::AddText(const std::string& name, std::string text) {
  entries_["texts/" + name] = {std::move(text), true};
}

// Stored, because inflating it would delay every launch.
void BundleWriter::AddFont(const std::string& name, std::string file) {
  entries_["fonts/" + name] = {std::move(file), false};
}

std::string BundleWriter::Bytes() const {
  const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> memory(
      zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
  std::unique_ptr<zip_t, decltype(&zip_discard)> zip(
      engine::OpenZipSource(memory.get(), ZIP_TRUNCATE, nullptr), zip_discard);
  Check(zip != nullptr);
  // The archive drops one reference when it closes. This second one keeps the buffer alive for
  // ReadAll and is released by `memory`.
  zip_source_keep(memory.get());

  // Needs a name of its own, since AddEntry only borrows the bytes until zip_close.
  const std::string index = index_.dump();
  AddEntry(zip.get(), "index.json", index, true);
  for (const auto& [name, entry] : entries_) AddEntry(zip.get(), name, entry.bytes, entry.deflated);
  Check(zip_close(zip.get()) == 0);
  static_cast<void>(zip.release());  // closing has freed it
  return ReadAll(memory.get());
}

std::string BundleWriter::Save(const fs::path& file, const fs::path& notes) const {
  std::string contents = index_.dump();
  for (const auto& [name, entry] : entries_) {
    contents += fmt::format("{} {} {}\n", name, entry.deflated, Zelvik::Md5Hex(entry.bytes));
  }
  // The note's name is the digest of what goes in, its content the digest of the archive that came
  // out.
  const fs::path note = notes / Zelvik::Md5Hex(contents);
  std::string digest = fs::exists(file) ? Zelvik::Md5Hex(engine::ReadWholeFile(file)) : "";
  if (fs::exists(note) && engine::ReadWholeFile(note) == digest) return digest;

  const std::string bytes = Bytes();
  digest = Zelvik::Md5Hex(bytes);
  // The bundle goes first: a run that stops between the two lines leaves no note for a bundle that
  // was not written.
  Publish(file, bytes);
  Publish(note, digest);
  return digest;
}

}  // namespace pack
