/*
 * Runs Dear ImGui for the components of the current scene and turns its output into the engine's
 * draw list. Update feeds the input events in order, with extra passes where a change must be seen
 * on its own, and ends with one pass for the real time step. Paint converts the draw data of the
 * latest pass, so it belongs after Update. Whether the GUI is shown is kept apart from the
 * Context, so that a scene without a GUI can be checked without creating one.
 */
#include "engine/gui/gui.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/app/app.h"
#include "engine/app/screen.h"
#include "engine/assets/asset_types.h"
#include "engine/assets/resources.h"
#include "engine/base/run_local.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"

namespace engine::Gui {
namespace {

constexpr float kStageWidth = 640;  // the sizes below hold on a screen this wide
constexpr float kFontSize = 24;
constexpr float kSpacingScale = 2;  // room for a finger
// Dear ImGui needs a time step above zero; the passes for single events ask for 0 and get this.
constexpr float kShortestPass = 1e-4f;

constexpr std::pair<ImGuiKey, Key> kKeys[] = {
    {ImGuiKey_Escape, Key::Escape},       {ImGuiKey_Enter, Key::Enter},   {ImGuiKey_Tab, Key::Tab},
    {ImGuiKey_Backspace, Key::Backspace}, {ImGuiKey_Delete, Key::Delete}, {ImGuiKey_LeftArrow, Key::Left},
    {ImGuiKey_RightArrow, Key::Right},    {ImGuiKey_Home, Key::Home},     {ImGuiKey_End, Key::End},
};

// Dear ImGui measures y downwards from the top, the engine upwards from the bottom. The same sum
// converts either way: on a screen 960 high, 100 becomes 860 and 860 becomes 100.
Vec2 FlipY(float x, float y) { return {x, ScreenSize().y - y}; }

Vertex ToVertex(const ImDrawVert& vertex) {
  const auto channel = [&](int shift) { return static_cast<std::uint8_t>(vertex.col >> shift); };
  return {FlipY(vertex.pos.x, vertex.pos.y),
          {vertex.uv.x, vertex.uv.y},
          {channel(IM_COL32_R_SHIFT), channel(IM_COL32_G_SHIFT), channel(IM_COL32_B_SHIFT),
           channel(IM_COL32_A_SHIFT)}};
}

void AppendCommand(const ImDrawList& source, const ImDrawCmd& command, DrawList& list) {
  const ImVec4& box = command.ClipRect;
  // ClipRect holds left, top, right and bottom; with y flipped, the bottom edge (w) supplies the
  // lower corner.
  const Rect clip{FlipY(box.x, box.w), FlipY(box.z, box.y)};
  const auto vertex = [&](ImDrawIdx index) {
    return ToVertex(source.VtxBuffer.Data[command.VtxOffset + index]);
  };
  const ImDrawIdx* index = source.IdxBuffer.Data + command.IdxOffset;
  for (const ImDrawIdx* end = index + command.ElemCount; index < end;) {
    // Rectangles and glyphs come as two triangles that share a diagonal.
    const bool isQuad = end - index >= 6 && index[3] == index[0] && index[4] == index[2];
    // The indices 0 1 2 0 2 3 become one quad with corners 0 1 2 3. A lone triangle repeats its
    // third corner as the fourth.
    list.push_back({static_cast<Texture*>(command.TextureId),
                    clip,
                    {vertex(index[0]), vertex(index[1]), vertex(index[2]), vertex(index[isQuad ? 5 : 2])}});
    index += isQuad ? 6 : 3;
  }
}

class Context {
 public:
  Context() : context_(ImGui::CreateContext()) {
    ImGuiIO& io = ImGui::GetIO();
    // Keeps Dear ImGui from writing window positions to a file.
    io.IniFilename = nullptr;
    // Promises that VtxOffset is honoured, as AppendCommand does, so a list may hold more vertices
    // than 16-bit indices can reach.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    // From here on Dear ImGui looks up its keys in KeysDown by the engine's key numbers, which
    // Feed uses as indices.
    for (const auto& [theirs, ours] : kKeys) io.KeyMap[theirs] = static_cast<int>(ours);
    glyphs_.AddRanges(io.Fonts->GetGlyphRangesCyrillic());
    glyphs_.AddRanges(io.Fonts->GetGlyphRangesChineseSimplifiedCommon());
  }
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;
  ~Context() { ImGui::DestroyContext(context_); }

  void RequireGlyphs(std::string_view text) {
    for (const char *next = text.data(), *end = next + text.size(); next < end;) {
      unsigned character = 0;
      // Advances by at least one byte, so the loop ends even if the decoder consumes nothing.
      next += std::max(1, ImTextCharFromUtf8(&character, next, end));
      // Control characters need no glyph, and a known character must not cause another rebuild of
      // the font.
      if (character < ' ' || glyphs_.GetBit(character)) continue;
      glyphs_.SetBit(character);
      fontIsStale_ = true;
    }
  }

  bool Update(const std::vector<InputEvent>& events) {
    // The atlas must not change during a pass, so it is rebuilt only here. Glyphs first required
    // by a later event or by OnGui appear from the next Update on.
    if (std::exchange(fontIsStale_, false)) BuildFont();
    FitToScreen();
    pointerIsOnGui_ = false;
    for (const InputEvent& event : events) Feed(event);
    Pass(Time::RealDelta());
    SetTyping(ImGui::GetIO().WantTextInput);
    return pointerIsOnGui_;
  }

  /// Forgets a press or a caret that the GUI had when it went away.
  void Hide() {
    ImGui::GetIO().MouseDown[0] = false;
    ImGui::ClearActiveID();
    SetTyping(false);
  }

 private:
  void BuildFont() {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    atlas.Clear();
    // The atlas keeps a pointer to the ranges instead of a copy, which is why they are a member.
    ranges_.clear();
    glyphs_.BuildRanges(&ranges_);
    ImFontConfig config;
    config.SizePixels = kFontSize;
    config.OversampleH = 1;
    // The bytes belong to the font asset, so the atlas must not free them.
    config.FontDataOwnedByAtlas = false;
    if (const FontPtr font = Resources::LoadFont(Resources::kPackagedFont)) {
      atlas.AddFontFromMemoryTTF(const_cast<char*>(font->file.data()), static_cast<int>(font->file.size()),
                                 kFontSize, &config, ranges_.Data);
    } else {
      atlas.AddFontDefault(&config);
    }
    atlas.Build();
    atlas.ClearInputData();
    texture_ = std::make_unique<Texture>([&atlas] {
      Pixels pixels;
      unsigned char* rgba = nullptr;
      atlas.GetTexDataAsRGBA32(&rgba, &pixels.width, &pixels.height);
      // Four bytes a pixel; starting with ptrdiff_t keeps the product from being computed in int.
      pixels.rgba.assign(rgba, rgba + std::ptrdiff_t{4} * pixels.width * pixels.height);
      return pixels;
    });
    atlas.SetTexID(texture_.get());
  }

  static void FitToScreen() {
    ImGuiIO& io = ImGui::GetIO();
    const Vec2 screen = ScreenSize();
    if (Vec2{io.DisplaySize.x, io.DisplaySize.y} == screen) return;
    io.DisplaySize = {screen.x, screen.y};
    io.FontGlobalScale = screen.x / kStageWidth;
    ImGuiStyle& style = ImGui::GetStyle();
    // ScaleAllSizes multiplies the current sizes, so without this reset each change of screen size
    // would add to the last.
    style = {};
    // A screen 1280 wide doubles the font to 48 and scales the spacing by 4; one 240 wide would
    // give 0.75, which is raised to 1.
    style.ScaleAllSizes(std::max(1.0f, kSpacingScale * io.FontGlobalScale));
  }

  // Dear ImGui sees only the state of buttons and keys at the start of a pass, so each change gets its own.
  void Feed(const InputEvent& event) {
    using enum InputEvent::Kind;
    ImGuiIO& io = ImGui::GetIO();
    const Vec2 point = FlipY(event.position.x, event.position.y);
    switch (event.kind) {
      // Moves and wheel turns run no pass of their own: the next pass sees the last position and
      // the sum of the turns.
      case PointerMove: io.MousePos = {point.x, point.y}; break;
      case PointerDown:
      case PointerUp:
        io.MousePos = {point.x, point.y};
        io.MouseDown[0] = event.kind == PointerDown;
        Pass(0);
        break;
      case Wheel:
        io.MousePos = {point.x, point.y};
        io.MouseWheel += event.wheel.y;
        io.MouseWheelH -= event.wheel.x;
        break;
      case KeyDown:
        // A key press is played as down and up at once, so no key stays held between events.
        for (const bool down : {true, false}) {
          io.KeysDown[static_cast<int>(event.key)] = down;
          Pass(0);
        }
        break;
      case Text:
        RequireGlyphs(event.text);
        io.AddInputCharactersUTF8(event.text.c_str());
        Pass(0);
        break;
      default: break;
    }
  }

  void Pass(float seconds) {
    ImGuiIO& io = ImGui::GetIO();
    io.DeltaTime = std::max(seconds, kShortestPass);
    ImGui::NewFrame();
    // NewFrame has just updated WantCaptureMouse. One pass that wants the pointer is enough for
    // the whole Update to report it.
    pointerIsOnGui_ = pointerIsOnGui_ || io.WantCaptureMouse;
    Scene::Current().Broadcast(&Component::OnGui);
    ImGui::ErrorCheckEndFrameRecover(nullptr);  // closes the windows of a component that threw
    ImGui::Render();
  }

  void SetTyping(bool typing) {
    // The host hears only of changes, not of every frame.
    if (std::exchange(typing_, typing) == typing) return;
    const Vec2 caret = FlipY(context_->PlatformImePos.x, context_->PlatformImePos.y);
    // With y pointing up, the box reaches one line height below the reported point.
    const Rect line{caret - Vec2{0, kFontSize}, caret + Vec2{1, 0}};
    App::Current().host().SetTextInput(typing ? std::optional(line) : std::nullopt);
  }

  ImGuiContext* context_;
  ImFontGlyphRangesBuilder glyphs_;
  ImVector<ImWchar> ranges_;
  std::unique_ptr<Texture> texture_;
  bool fontIsStale_ = true;
  bool pointerIsOnGui_ = false;
  bool typing_ = false;
};

struct Visibility {
  bool shown = false;
};

}  // namespace

bool Update(const std::vector<InputEvent>& events) {
  const bool wanted = Scene::Current().WantsGui();
  // Stores the new state and yields the old one, so Hide runs once, when the GUI goes away.
  const bool wasShown = std::exchange(RunLocal<Visibility>().shown, wanted);
  if (wanted) return RunLocal<Context>().Update(events);
  if (wasShown) RunLocal<Context>().Hide();
  return false;
}

void Paint(DrawList& list) {
  // While hidden, the draw data would be that of an earlier frame, or there might be no Dear ImGui
  // context to ask.
  if (!RunLocal<Visibility>().shown) return;
  const ImDrawData& data = *ImGui::GetDrawData();
  for (int i = 0; i < data.CmdListsCount; ++i) {
    for (const ImDrawCmd& command : data.CmdLists[i]->CmdBuffer)
      AppendCommand(*data.CmdLists[i], command, list);
  }
}

void RequireGlyphs(std::string_view text) { RunLocal<Context>().RequireGlyphs(text); }

}  // namespace engine::Gui
