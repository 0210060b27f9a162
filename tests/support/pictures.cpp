/*
 * Makes small pictures from rows of letters, reads pixels back into such rows, and edits encoded
 * PNG and JPEG data. `PictureOf` and `Sketch` undo each other for the colors in the shared table.
 * `Declaring` and `WithScans` change a finished file byte by byte, so that it states a size or
 * holds a number of scans that its encoder did not give it.
 */
#include "support/pictures.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <utility>

#include "support/shell.h"

using engine::Pixels;

namespace {

const std::map<char, std::array<std::uint8_t, 4>> kColors{
    {'r', {255, 0, 0, 255}},     {'g', {0, 255, 0, 255}}, {'b', {0, 0, 255, 255}},
    {'w', {255, 255, 255, 255}}, {'k', {0, 0, 0, 255}},   {'.', {0, 0, 0, 0}}};

// Fills from the last byte backwards: 300 in two bytes gives 01 2C. Higher bits that do not fit
// are dropped.
void PutBigEndian(std::string& bytes, std::size_t at, std::uint32_t value, int count) {
  for (int i = count - 1; i >= 0; --i, value >>= 8) bytes[at + i] = static_cast<char>(value & 0xFF);
}

// The bitwise form of the CRC-32 that PNG chunks carry.
std::uint32_t Crc32(std::string_view bytes) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (const char c : bytes) {
    crc ^= static_cast<unsigned char>(c);
    for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320 : crc >> 1;
  }
  return ~crc;
}

/// Where the first frame header of a JPEG begins, after its marker.
std::size_t JpegFrameAt(const std::string& jpeg) {
  for (std::size_t at = 2; at + 4 < jpeg.size();) {
    const auto marker = static_cast<unsigned char>(jpeg[at + 1]);
    // C0 to C2 are the baseline, extended and progressive frames. The result points at the
    // segment's length field.
    if (marker >= 0xC0 && marker <= 0xC2) return at + 2;
    // A segment's length counts its own two bytes but not the marker, hence the extra 2: a segment
    // at 2 with length 16 is followed by one at 20.
    at += 2 + (static_cast<unsigned char>(jpeg[at + 2]) << 8 | static_cast<unsigned char>(jpeg[at + 3]));
  }
  throw std::invalid_argument("no frame header");
}

std::size_t BigEndian16(const std::string& bytes, std::size_t at) {
  // Without the casts, bytes from 0x80 up would be negative where `char` is signed.
  return static_cast<unsigned char>(bytes[at]) << 8 | static_cast<unsigned char>(bytes[at + 1]);
}

}  // namespace

Pixels PictureOf(const std::vector<std::string>& rows, int cell) {
  // The first row sets the width, so no other row may be shorter. With a cell of 4, "rg" is 8
  // pixels wide and x = 5 falls in cell 1, the green one.
  Pixels pixels{static_cast<int>(rows[0].size()) * cell, static_cast<int>(rows.size()) * cell};
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      std::ranges::copy(kColors.at(rows[y / cell][x / cell]), std::back_inserter(pixels.rgba));
    }
  }
  return pixels;
}

std::shared_ptr<engine::Sprite> SpriteOf(const std::vector<std::string>& rows, int cell) {
  return std::make_shared<engine::Sprite>(*engine::Sprite::FromPixels("test", PictureOf(rows, cell)));
}

std::vector<std::string> Sketch(const Pixels& pixels, int cell) {
  std::vector<std::string> rows;
  // Samples the middle of each cell, for a cell of 4 at 2, 6, 10 and so on. A color has to match
  // exactly, alpha included, or it shows as "?".
  for (int y = cell / 2; y < pixels.height; y += cell) {
    std::string& row = rows.emplace_back();
    for (int x = cell / 2; x < pixels.width; x += cell) {
      const auto found = std::ranges::find_if(kColors, [&](const auto& color) {
        return std::equal(color.second.begin(), color.second.end(), &pixels.rgba[(y * pixels.width + x) * 4]);
      });
      row += found == kColors.end() ? '?' : found->first;
    }
  }
  return rows;
}

std::string RedJpeg(int width, int height, bool progressive) {
  return Shell("convert -size " + std::to_string(width) + "x" + std::to_string(height) + " xc:red " +
               (progressive ? "-interlace JPEG " : "") + "jpg:-");
}

std::string Declaring(std::string picture, int width, int height) {
  if (picture.starts_with("\x89PNG")) {
    PutBigEndian(picture, 16, width, 4);
    PutBigEndian(picture, 20, height, 4);
    // The checksum covers the chunk's type and its 13 bytes of data, 17 bytes from offset 12, and
    // must be computed after both sizes are in place; otherwise a decoder may reject the header
    // before looking at the size.
    PutBigEndian(picture, 29, Crc32(std::string_view(picture).substr(12, 17)), 4);
  } else {
    const std::size_t frame = JpegFrameAt(picture);
    // The length takes two bytes and the precision one, and JPEG puts the height before the width.
    PutBigEndian(picture, frame + 3, height, 2);
    PutBigEndian(picture, frame + 5, width, 2);
  }
  return picture;
}

std::string WithScans(std::string jpeg, int scans) {
  std::vector<std::pair<std::size_t, std::size_t>> scanAt;  // from the marker to the end of the data
  std::size_t at = 2;
  while (jpeg.compare(at, 2, "\xFF\xD9") != 0) {
    std::size_t end = at + 2 + BigEndian16(jpeg, at + 2);
    // The length of a scan covers only its header, so the compressed data is walked to the next
    // real marker. FF 00 is an escaped data byte and FF D0 to FF D7 are restart markers; both
    // belong to the scan.
    if (jpeg[at + 1] == '\xDA') {
      while (jpeg[end] != '\xFF' || jpeg[end + 1] == '\0' || (jpeg[end + 1] & 0xF8) == 0xD0) ++end;
      scanAt.emplace_back(at, end);
    }
    at = end;
  }
  // Scans are only added, so a picture that has more than `scans` already, or none to copy, is
  // refused.
  if (scanAt.empty() || std::cmp_greater(scanAt.size(), scans)) throw std::invalid_argument("scans");
  const std::string last = jpeg.substr(scanAt.back().first, scanAt.back().second - scanAt.back().first);
  std::string more;
  more.reserve(last.size() * (scans - scanAt.size()));
  for (std::size_t added = scanAt.size(); std::cmp_less(added, scans); ++added) more += last;
  // `at` stands on the end marker, so the copies go in before it: 3 scans with 10 asked for gain 7
  // copies of the last.
  return jpeg.insert(at, more);
}
