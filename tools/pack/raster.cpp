/*
 * Turns the SVG markup of a drawing into a packed texture and keeps the result in a cache folder.
 * `Rasterise` returns the cached raster when it reads back whole; otherwise `RasteriseAfresh`
 * draws the box with a margin, trims and crops it, bleeds colour into the clear pixels and packs
 * it. The margin is there only to find the sides where ink leaves the box. `Render` does the
 * drawing with librsvg and cairo, and throws `BadDrawing` when it fails. No state is held in
 * memory between calls, so threads meet only in the cache folder.
 */
#include "pack/raster.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/crypto/digest.h"
#include "engine/json/json.h"
#include "engine/render/packed_picture.h"
#include "engine/storage/files.h"

namespace pack {
namespace {

using engine::Json;
using engine::Pixels;

/// Raise it with every change to how a drawing becomes a texture: it makes the cache start afresh.
constexpr int kRecipe = 2;
/// Pixels drawn around the box, to see what it cuts off. Only the outermost count, which forgives a hair.
constexpr int kMargin = 2;
// Out of 255. Fainter pixels do not count as cut off, whereas `Trimmed` keeps even an alpha of 1.
constexpr int kVisibleAlpha = 24;
/// Clear pixels kept around the ink, so that a filtered edge fades out.
constexpr int kRim = 2;

/// Pixels from the top left; the right and the bottom lie just outside.
struct Area {
  int left, top, right, bottom;

  bool IsEmpty() const { return right <= left || bottom <= top; }
};

// Four bytes per pixel, with alpha in the last. Widened before multiplying, so that a large
// picture does not overflow an `int`.
std::size_t Offset(const Pixels& pixels, int x, int y) { return 4 * (std::size_t(y) * pixels.width + x); }

/// The smallest area that holds every pixel of `within` that is at least this opaque.
Area InkOf(const Pixels& pixels, Area within, int alpha) {
  // Starts inside out, so the first pixel found sets every side, and with no ink at all the area
  // stays empty. In a 4 by 4 area, {4, 4, 0, 0} and a single pixel at x 1, y 2 give {1, 2, 2, 3}.
  Area ink{within.right, within.bottom, within.left, within.top};
  for (int y = within.top; y < within.bottom; ++y) {
    for (int x = within.left; x < within.right; ++x) {
      if (pixels.rgba[Offset(pixels, x, y) + 3] < alpha) continue;
      ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), y + 1};
    }
  }
  return ink;
}

// Looks only at the outermost line of pixels on each side. With a margin of 2, ink in column 1 is
// forgiven and ink in column 0 counts as "left". A corner pixel counts for both of its sides.
std::string SidesWithInk(const Pixels& pixels) {
  const int w = pixels.width, h = pixels.height;
  const std::pair<const char*, Area> edges[] = {{"left", {0, 0, 1, h}},
                                                {"top", {0, 0, w, 1}},
                                                {"right", {w - 1, 0, w, h}},
                                                {"bottom", {0, h - 1, w, h}}};
  std::vector<const char*> sides;
  for (const auto& [side, edge] : edges) {
    if (!InkOf(pixels, edge, kVisibleAlpha).IsEmpty()) sides.push_back(side);
  }
  return fmt::format("{}", fmt::join(sides, ", "));
}

Area Trimmed(const Pixels& pixels, Area box) {
  const Area ink = InkOf(pixels, box, 1);
  // A drawing without ink still gets one pixel, so that the texture never has a size of zero.
  if (ink.IsEmpty()) return {box.left, box.top, box.left + 1, box.top + 1};
  // The rim stops at the box: in {2, 2, 102, 102}, ink at {10, 2, 50, 60} gives {8, 2, 52, 62}.
  return {std::max(box.left, ink.left - kRim), std::max(box.top, ink.top - kRim),
          std::min(box.right, ink.right + kRim), std::min(box.bottom, ink.bottom + kRim)};
}

Pixels Crop(const Pixels& pixels, Area area) {
  Pixels part{area.right - area.left, area.bottom - area.top};
  for (int y = area.top; y < area.bottom; ++y) {
    const auto row = pixels.rgba.begin() + Offset(pixels, area.left, y);
    part.rgba.insert(part.rgba.end(), row, row + 4 * part.width);
  }
  return part;
}

/// Filtering mixes the colour of clear pixels into an edge, so those near ink take the colour of the nearest.
void BleedColour(Pixels& pixels) {
  const int width = pixels.width, height = pixels.height;
  std::vector<int> distance(std::size_t(width) * height);
  // Distances count steps across and down. The corner of a rim of 2 lies 4 steps from the ink, so
  // 5 means not reached, and `spread` stops after 4 steps.
  for (std::size_t i = 0; i < distance.size(); ++i) distance[i] = pixels.rgba[4 * i + 3] ? 0 : 2 * kRim + 1;
  const auto spread = [&](int from, int to) {
    if (distance[from] + 1 >= distance[to]) return;
    distance[to] = distance[from] + 1;
    // Copies three bytes and leaves alpha alone, so the pixel stays clear.
    std::copy_n(&pixels.rgba[4 * std::size_t(from)], 3, &pixels.rgba[4 * std::size_t(to)]);
  };
  // One sweep from the top left, and its mirror image.
  const int last = width * height - 1;
  // This sweep carries colour right and down, the second one left and up. The checks on `i %
  // width` keep it from wrapping to the neighbouring row.
  for (int i = 0; i <= last; ++i) {
    if (i % width > 0) spread(i - 1, i);
    if (i >= width) spread(i - width, i);
  }
  for (int i = last; i >= 0; --i) {
    if (i % width < width - 1) spread(i + 1, i);
    if (i + width <= last) spread(i + width, i);
  }
}

Raster RasteriseAfresh(const Drawing& drawing, bool trim) {
  const Box& box = drawing.box;
  // Rounded up to whole pixels: a box 100 units wide makes 168.75, so 169. The box is then
  // stretched to fit, and must not be empty, since the next line divides by these sizes.
  const int width = std::ceil(box.width * kPixelsPerUnit), height = std::ceil(box.height * kPixelsPerUnit);
  // The margin in units of the box: 2 * 100 / 169, about 1.18. Widening the view by exactly this
  // keeps the box on the inner 169 pixels.
  const double dx = kMargin * box.width / width, dy = kMargin * box.height / height;
  const Pixels all =
      Render({{box.x - dx, box.y - dy, box.width + 2 * dx, box.height + 2 * dy}, drawing.markup},
             width + 2 * kMargin, height + 2 * kMargin);

  const Area whole{kMargin, kMargin, kMargin + width, kMargin + height};
  const Area kept = trim ? Trimmed(all, whole) : whole;
  Pixels texture = Crop(all, kept);
  BleedColour(texture);
  // Fractions of the box, not of the texture. At a width of 169, a kept left side at pixel 12
  // gives (12 - 2) / 169, about 0.06. `up` also turns the axis over, as pixels count from the top.
  const auto across = [&](int x) { return double(x - whole.left) / width; };
  const auto up = [&](int y) { return double(whole.bottom - y) / height; };
  return {engine::PackPicture(texture),
          {across(kept.left), up(kept.bottom), across(kept.right), up(kept.top)},
          SidesWithInk(all)};
}

// A file of the cache is a line of JSON and then the packed picture.

std::string Serialise(const Raster& raster) {
  // The size lets `ReadCached` notice a file that was cut short. `dump` without indentation writes
  // no line break, so the first one ends the head.
  return Json::array({raster.packed.size(), raster.ink, raster.cutSides}).dump() + '\n' + raster.packed;
}

std::optional<Raster> ReadCached(const fs::path& file) {
  // A missing, damaged or unreadable file is just a miss, and the sprite is drawn again.
  try {
    std::string bytes = engine::ReadWholeFile(file);
    const std::size_t lineEnd = bytes.find('\n');
    const Json head = Json::parse(bytes.substr(0, lineEnd));
    bytes.erase(0, lineEnd + 1);
    if (head.at(0) != bytes.size()) return std::nullopt;
    return Raster{std::move(bytes), head.at(1), head.at(2)};
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

[[noreturn]] void Throw(GError* error) {
  // Takes over the error; the exception copies the message before it is freed.
  const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
  throw BadDrawing(error ? error->message : "out of memory");
}

}  // namespace

std::string SvgDocument(const Drawing& drawing) {
  const Box& box = drawing.box;
  // Box and picture can differ slightly in proportion after rounding, so the aspect ratio must not
  // be kept. The markup goes in unescaped and has to be well-formed.
  return fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)",
      box.x, box.y, box.width, box.height, drawing.markup);
}

Pixels Render(const Drawing& drawing, int width, int height) {
  const std::string svg = SvgDocument(drawing);
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
      g_object_unref);
  if (!handle) Throw(error);

  // Zeroed, so the drawing starts on a clear background.
  std::vector<std::uint32_t> argb(std::size_t(width) * height);
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32, width, height, 4 * width);
  cairo_t* cairo = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, double(width), double(height)};
  const bool drawn = rsvg_handle_render_document(handle.get(), cairo, &viewport, &error);
  // Released before the check, so a throw leaks neither, and before `argb` is read, so that all
  // drawing has reached it.
  cairo_destroy(cairo);
  cairo_surface_destroy(surface);
  if (!drawn) Throw(error);

  // Cairo premultiplies; the engine does not.
  Pixels pixels{width, height, std::vector<std::uint8_t>(4 * argb.size())};
  std::uint8_t* out = pixels.rgba.data();
  for (const std::uint32_t pixel : argb) {
    // Dividing by alpha undoes the premultiplying, rounded to nearest: a stored 64 at alpha 128
    // gives (64 * 255 + 64) / 128 = 128. Clear pixels become 0 and avoid a division by zero.
    const std::uint32_t alpha = pixel >> 24;
    for (const int shift : {16, 8, 0})
      *out++ = alpha ? ((pixel >> shift & 255) * 255 + alpha / 2) / alpha : 0;
    *out++ = alpha;
  }
  return pixels;
}

Raster Rasterise(const Drawing& drawing, bool trim, const fs::path& cache) {
  // The name covers everything that shapes the result, so a changed drawing gets a new file and no
  // entry has to be invalidated.
  const fs::path file = cache / Zelvik::Md5Hex(fmt::format("{} {} {} {} {}", kRecipe, LIBRSVG_VERSION, trim,
                                                           drawing.box.Attributes(), drawing.markup));
  if (std::optional<Raster> cached = ReadCached(file)) return std::move(*cached);
  Raster raster = RasteriseAfresh(drawing, trim);
  // Checked before publishing, so a failure never enters the cache.
  if (raster.packed.empty()) throw BadDrawing("it cannot be packed");
  Publish(file, Serialise(raster));
  return raster;
}

}  // namespace pack
