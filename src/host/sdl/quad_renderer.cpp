/*
 * Draws frames of quads into a part of the window in one of two ways, chosen once in the
 * constructor. One hands batches of triangles to the SDL renderer; the other rasterises in memory
 * and copies changed boxes to the window's surface. Both gather their output in Draw and show it
 * in Present, so a Draw must come before the Present that is to show it. Uploaded textures are
 * held by the engine's textures, and the card backend keeps only weak references to them.
 */
#include "host/sdl/quad_renderer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "host/raster/rasterizer.h"
#include "host/raster/texture_levels.h"

namespace host {

using engine::DrawList;
using engine::Quad;

class QuadRenderer::Backend {
 public:
  virtual ~Backend() = default;
  virtual void Draw(const DrawList& frame, SDL_Rect gameArea) = 0;
  virtual void Present() = 0;
  // Does nothing by default, which suits a backend that repaints the whole output in each Draw.
  virtual void Invalidate() {}
};

namespace {

constexpr SDL_Color kBarColor{0x33, 0x28, 0x2a, 0xff};

using SdlTexture = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;

SdlTexture CreateTexture(SDL_Renderer* renderer, int width, int height) {
  SdlTexture texture(
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height),
      SDL_DestroyTexture);
  if (!texture) engine::LogError(std::string("A picture cannot be shown: ") + SDL_GetError());
  return texture;
}

SDL_Rect ToSdl(const PixelBox& box) {
  return {box.left, box.top, box.right - box.left, box.bottom - box.top};
}

// Result = source + target * (1 - source alpha), so colours must already be multiplied by their
// alpha. White at alpha 128 comes in as 128, and over a target of 200 gives about 128 + 200 * 127
// / 255 = 228.
SDL_BlendMode PremultipliedBlending() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// Rasterises the frame itself, and sends the display only the parts that changed.
class SoftwareBackend : public QuadRenderer::Backend {
 public:
  explicit SoftwareBackend(SDL_Window* window) : window_(window) {}

  void Draw(const DrawList& frame, SDL_Rect gameArea) override {
    const std::vector<PixelBox> changes = rasterizer_.Draw(frame, gameArea.w, gameArea.h);
    SDL_Surface* screen = SDL_GetWindowSurface(window_);
    // The changes just returned reach no surface here, so the shown area is forgotten and the next
    // frame is copied whole.
    if (!screen) return Invalidate();
    if (SDL_RectEquals(&gameArea, &shownArea_)) return Copy(changes, screen);
    // Set before Copy, which takes its offset from it.
    shownArea_ = gameArea;
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, kBarColor.r, kBarColor.g, kBarColor.b));
    Copy({{0, 0, gameArea.w, gameArea.h}}, screen);
    // Replaces the boxes that Copy has just added, since the bars have to be sent too.
    unsent_ = {{0, 0, screen->w, screen->h}};
  }

  void Present() override {
    SDL_UpdateWindowSurfaceRects(window_, unsent_.data(), static_cast<int>(unsent_.size()));
    // Boxes pile up over several Draws and are forgotten only once sent.
    unsent_.clear();
  }

  void Invalidate() override { shownArea_ = {}; }

 private:
  void Copy(const std::vector<PixelBox>& parts, SDL_Surface* screen) {
    const Bitmap& bitmap = rasterizer_.picture();
    // Borrows the bitmap's pixels without copying them, so freeing the surface leaves them alone.
    // The const_cast only meets SDL's signature, as the blit just reads. The format has no alpha,
    // so pixels replace those on the screen instead of blending.
    SDL_Surface* picture =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(bitmap.argb.data()), bitmap.width,
                                           bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_RGB888);
    for (const PixelBox& part : parts) {
      const SDL_Rect from = ToSdl(part);
      SDL_Rect to{shownArea_.x + from.x, shownArea_.y + from.y};  // the copy fills in its size
      if (SDL_BlitSurface(picture, &from, screen, &to) == 0) unsent_.push_back(to);
    }
    SDL_FreeSurface(picture);
  }

  SDL_Window* window_;
  Rasterizer rasterizer_;
  // Where the picture lies on the screen. All zeros means nowhere: QuadRenderer::Draw passes on no
  // empty area, so the next one is sure to differ and everything is repainted.
  SDL_Rect shownArea_{};
  std::vector<SDL_Rect> unsent_;
};

/// Hands the quads to the graphics card, as many at a time as share a texture and a clip.
class CardBackend : public QuadRenderer::Backend {
 public:
  explicit CardBackend(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Empties the uploads that engine textures still hold, so that their SDL textures go while the
  // renderer exists. It also clears `owner`, so a later backend that happens to get the same
  // address does not take them for its own.
  ~CardBackend() override {
    for (const std::weak_ptr<Upload>& weak : uploads_) {
      if (const auto upload = weak.lock()) *upload = {};
    }
  }

  void Draw(const DrawList& frame, SDL_Rect gameArea) override {
    const int width = gameArea.w, height = gameArea.h;
    SDL_SetRenderDrawColor(renderer_, kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
    // Clears the whole output whatever the viewport, which paints the bars; the black fill below
    // is confined to the game area.
    SDL_RenderClear(renderer_);
    SDL_RenderSetViewport(renderer_, &gameArea);
    SDL_SetRenderDrawBlendMode(renderer_, PremultipliedBlending());
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderFillRect(renderer_, nullptr);
    const Upload plain;
    for (const Quad& quad : frame) {
      const PixelBox clip = PixelBox::Of(quad.clip, width, height);
      if (clip.IsEmpty()) continue;
      const Upload& upload = quad.texture ? UploadFor(quad) : plain;
      // A picture that could not be uploaded is skipped; with a null texture it would be drawn as
      // a plain coloured quad.
      if (quad.texture && !upload.texture) continue;
      // Flush draws with the old texture and clip, so it comes before they are replaced. Only
      // neighbours in the list are joined, which keeps the painting order: textures A, A, B, A
      // under one clip make three batches.
      if (upload.texture.get() != texture_ || clip != clip_) Flush();
      texture_ = upload.texture.get();
      clip_ = clip;
      for (const int corner : {0, 1, 2, 0, 2, 3})
        vertices_.push_back(Convert(quad.corners[corner], upload.used, height));
    }
    Flush();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderSetViewport(renderer_, nullptr);
  }

  void Present() override { SDL_RenderPresent(renderer_); }

 private:
  /// Goes with the engine's texture, but is emptied when its backend goes first.
  struct Upload {
    const CardBackend* owner = nullptr;
    SdlTexture texture{nullptr, SDL_DestroyTexture};
    engine::Vec2 used;  ///< the fractions of it that the picture fills
  };

  // Turns y over, since SDL counts it downwards: at a height of 960, a y of 900 becomes 60.
  // Texture coordinates are clamped and then scaled to the part that the picture fills: an extent
  // of 100 in a bitmap 128 wide maps a u of 1 to about 0.78.
  static SDL_Vertex Convert(const engine::Vertex& vertex, engine::Vec2 used, int height) {
    const std::uint32_t color = Premultiplied(vertex.rgba.data());
    return {{vertex.position.x, static_cast<float>(height) - vertex.position.y},
            {static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8), static_cast<Uint8>(color),
             vertex.rgba[3]},
            {std::clamp(vertex.uv.x, 0.0f, 1.0f) * used.x, std::clamp(vertex.uv.y, 0.0f, 1.0f) * used.y}};
  }

  // Finds or makes the upload of the level that suits the quad. One without a texture is kept as
  // well, so a failed creation is logged once and not tried again at every frame.
  const Upload& UploadFor(const Quad& quad) {
    TextureLevels& levels = TextureLevels::Of(*quad.texture.get());
    const int level = levels.LevelFor(quad);
    const auto* known = static_cast<const Upload*>(levels.onCard[level].get());
    if (known && known->owner == this) return *known;

    const auto upload = std::make_shared<Upload>(Upload{this});
    if (const Bitmap& bitmap = levels.At(level); !bitmap.argb.empty()) {
      upload->texture = CreateTexture(renderer_, bitmap.width, bitmap.height);
      upload->used = {bitmap.extent.x / bitmap.width, bitmap.extent.y / bitmap.height};
      SDL_UpdateTexture(upload->texture.get(), nullptr, bitmap.argb.data(), bitmap.width * 4);
      SDL_SetTextureBlendMode(upload->texture.get(), PremultipliedBlending());
      SDL_SetTextureScaleMode(upload->texture.get(), SDL_ScaleModeLinear);
    }
    // Comes after the upload, which reads the level's pixels.
    levels.Drop(level);
    levels.onCard[level] = upload;
    // Keeps the list from growing with textures that are long gone.
    std::erase_if(uploads_, [](const std::weak_ptr<Upload>& weak) { return weak.expired(); });
    uploads_.push_back(upload);
    // Stays valid after the local pointer goes, because `onCard` shares the ownership.
    return *upload;
  }

  void Flush() {
    if (vertices_.empty()) return;
    const SDL_Rect clip = ToSdl(clip_);
    // The clip counts from the corner of the viewport, as `clip_` does, so the game area's offset
    // is not added.
    SDL_RenderSetClipRect(renderer_, &clip);
    SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
    vertices_.clear();
  }

  SDL_Renderer* renderer_;
  std::vector<std::weak_ptr<Upload>> uploads_;
  // The batch being gathered.
  std::vector<SDL_Vertex> vertices_;
  SDL_Texture* texture_ = nullptr;
  PixelBox clip_;
};

}  // namespace

QuadRenderer::QuadRenderer(SDL_Renderer* renderer) {
  // SDL's software renderer is the one that refuses this way of blending.
  if (SDL_SetRenderDrawBlendMode(renderer, PremultipliedBlending()) == 0) {
    backend_ = std::make_unique<CardBackend>(renderer);
  } else {
    backend_ = std::make_unique<SoftwareBackend>(SDL_RenderGetWindow(renderer));
  }
}

QuadRenderer::~QuadRenderer() = default;

void QuadRenderer::Draw(const DrawList& frame, SDL_Rect gameArea) {
  if (!SDL_RectEmpty(&gameArea)) backend_->Draw(frame, gameArea);
}

void QuadRenderer::Present() { backend_->Present(); }

void QuadRenderer::Invalidate() { backend_->Invalidate(); }

}  // namespace host
