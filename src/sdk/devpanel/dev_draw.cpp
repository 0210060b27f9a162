/*
 * Draws the developer panel's controls with Dear ImGui, turning panel units into pixels on the
 * way. Each control sets its position and size through Place, submits one ImGui item and paints
 * any caption over that item. The scale comes from DevGUIRenderer::Matrix(), so it must be set
 * before drawing starts.
 */
#include "sdk/devpanel/dev_draw.h"

#include <imgui.h>

#include <algorithm>

#include "engine/app/screen.h"
#include "engine/base/log.h"
#include "engine/gui/gui.h"
#include "sdk/devpanel/dev_draw_style.h"
#include "sdk/devpanel/dev_gui_renderer.h"

namespace Zelvik::Develope::DevDraw {
namespace {

constexpr float kSkinFontSize = 21, kHeadingFontSize = 26;
constexpr std::size_t kRoomToType = 1024;  // bytes, in one pass

ImVec2 ToPixels(Vec2 units) {
  const Vec2 scale = DevGUIRenderer::Matrix();
  return {units.x * scale.x, units.y * scale.y};
}

// Taking the smaller scale keeps text from outgrowing its box when the axes differ: with scales of
// 1.125 and 1.5, size 20 gives 22.5 pixels.
float FontPixels(float fontSize) {
  return fontSize * std::min(DevGUIRenderer::Matrix().x, DevGUIRenderer::Matrix().y);
}

/// Puts the next control there, and gives its size in pixels.
ImVec2 Place(const Rect& rect) {
  ImGui::SetCursorPos(ToPixels(rect.min));
  return ToPixels(rect.max - rect.min);
}

/// Over the control that was drawn last; it wraps at its width.
void CenteredText(const std::string& text, const DevDrawStyle::TextStyle& style) {
  Gui::RequireGlyphs(text);
  // Reads the last submitted item, so no other item may come between the control and this call.
  // Text 120 wide in a box of 200 starts 40 from the left.
  const ImVec2 corner = ImGui::GetItemRectMin(), box = ImGui::GetItemRectSize();
  const float pixels = FontPixels(style.fontSize);
  const ImVec2 size = ImGui::GetFont()->CalcTextSizeA(pixels, box.x, box.x, text.c_str());
  const ImVec2 start{corner.x + (box.x - size.x) / 2, corner.y + (box.y - size.y) / 2};
  const ImColor color(style.color.r, style.color.g, style.color.b, style.color.a);
  ImGui::GetWindowDrawList()->AddText(ImGui::GetFont(), pixels, start, color, text.c_str(), nullptr, box.x);
}

}  // namespace

void Backdrop(const Action& draw) {
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize({ScreenSize().x, ScreenSize().y});
  ImGui::SetNextWindowBgAlpha(0.9f);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
  constexpr ImGuiWindowFlags kFixed =
      ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoScrollWithMouse;
  if (ImGui::Begin("Developer panel", nullptr, kFixed)) draw();
  ImGui::End();
  ImGui::PopStyleVar(2);
}

void ScrollView(const void* id, const Rect& view, Vec2 contentSize, const Action& draw) {
  if (ImGui::BeginChild(ImGui::GetID(id), Place(view), false, ImGuiWindowFlags_HorizontalScrollbar)) {
    ImGui::Dummy(ToPixels(contentSize - Vec2{0, 1}));  // rounding must not bring a scroll bar
    draw();
  }
  ImGui::EndChild();
}

void Scope(const void* id, const Action& draw) {
  ImGui::PushID(id);
  // Guarded holds back an exception from draw, so PopID still runs and the ID stack stays
  // balanced.
  Guarded(draw);
  ImGui::PopID();
}

void Heading(const Rect& rect, const std::string& text) {
  ImGui::Dummy(Place(rect));
  CenteredText(text, {kHeadingFontSize, kWhite});
}

void Label(const Rect& rect, const std::string& text) {
  const DevDrawStyle& styles = DevDrawStyle::InitStylesIfNeed();
  ImGui::Image(styles.labelBackgroundStyle.get(), Place(rect));
  CenteredText(text, styles.labelStyle);
}

bool Button(const Rect& rect, const std::string& caption) {
  // The text from ## on serves as the ID and is not shown. Every button uses the same one, so two
  // buttons need different Scopes to be told apart.
  const bool pressed = ImGui::Button("##button", Place(rect));
  CenteredText(caption, {kSkinFontSize, kWhite});
  return pressed;
}

bool TextField(const Rect& rect, std::string& text) {
  Gui::RequireGlyphs(text);
  const ImVec2 size = Place(rect);
  ImGui::SetNextItemWidth(size.x);
  // A field is as high as its font plus twice this padding: height 60 with font 20 needs 20.
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                      {ImGui::GetStyle().FramePadding.x, (size.y - ImGui::GetFontSize()) / 2});
  // InputText edits in place and needs room for the final null, so one pass can add at most 1023
  // bytes.
  std::string buffer = text + std::string(kRoomToType, '\0');
  const bool changed = ImGui::InputText("##field", buffer.data(), buffer.size());
  ImGui::PopStyleVar();
  if (changed) text = buffer.substr(0, buffer.find('\0'));
  return changed;
}

}  // namespace Zelvik::Develope::DevDraw
