/*
 * Collects log lines from whichever thread writes them and draws them in an ImGui window. The
 * listener puts a line into arrived_ under mutex_, Update moves the batch into logs, and OnGui
 * reads logs without a lock. So the listener must keep away from logs.
 */
#include "game/widgets/log_to_screen.h"

#include <imgui.h>

#include <cmath>

#include "engine/app/screen.h"
#include "engine/gui/gui.h"
#include "engine/reflect/declare.h"

namespace Brisel1 {

COMPONENT(LogToScreen, Component) { FIELDS(collapse, m_DrawWindow); }

namespace {

// Pixels.
constexpr float kLineFont = 30, kButtonFont = 40, kScrollBar = 50;

ImVec4 ColorOf(LogLevel type) {
  if (type == LogLevel::Error) return {1, 0, 0, 1};
  if (type == LogLevel::Warning) return {1, 0.92156863f, 0.015686275f, 1};
  return {1, 1, 1, 1};
}

// GetFontSize includes the window's present scale, so that is reset first: from a base of 15
// pixels, a request for 30 gives a scale of 2.
void SetFontSize(float pixels) {
  ImGui::SetWindowFontScale(1);
  ImGui::SetWindowFontScale(pixels / ImGui::GetFontSize());
}

void Explain(const char* tooltip) {
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", tooltip);
}

}  // namespace

void LogToScreen::OnCreate() {
  listener_.emplace([this](LogLevel type, std::string_view line) {
    const std::lock_guard lock(mutex_);
    arrived_.push_back({std::string(line), type});
  });
}

void LogToScreen::Update() {
  std::vector<Entry> fresh;
  {
    // The lock covers just the swap, so threads that log do not wait while the glyphs are
    // prepared.
    const std::lock_guard lock(mutex_);
    fresh.swap(arrived_);
  }
  for (Entry& entry : fresh) {
    if (entry.type == LogLevel::Error) m_DrawWindow = true;
    Gui::RequireGlyphs(entry.message);
    logs.push_back(std::move(entry));
  }
}

// Collapsing compares the text with the last line kept, so A, A, B, A lists as A, B, A. The
// pointers lead into logs and are good only until it next changes.
std::vector<const LogToScreen::Entry*> LogToScreen::Shown() const {
  std::vector<const Entry*> shown;
  for (const Entry& entry : logs) {
    if (!collapse || shown.empty() || shown.back()->message != entry.message) shown.push_back(&entry);
  }
  return shown;
}

void LogToScreen::OnGui() {
  if (!m_DrawWindow) return;
  ImGui::SetNextWindowPos({0, 0}, ImGuiCond_Once);
  ImGui::SetNextWindowSize({ScreenSize().x, std::floor(ScreenSize().y / 4)}, ImGuiCond_Once);
  ImGui::PushStyleVar(ImGuiStyleVar_ScrollbarSize, kScrollBar);
  if (ImGui::Begin("Console", nullptr, ImGuiWindowFlags_NoCollapse)) {
    SetFontSize(kButtonFont);
    DrawLines();
    DrawButtons();
    ImGui::SetWindowFontScale(1);
  }
  // ImGui wants End even when Begin has returned false.
  ImGui::End();
  ImGui::PopStyleVar();
}

void LogToScreen::DrawLines() const {
  // The negative height leaves one row free at the bottom for the buttons.
  if (ImGui::BeginChild("Lines", {0, -ImGui::GetFrameHeightWithSpacing()})) {
    SetFontSize(kLineFont);
    for (const Entry* entry : Shown()) {
      ImGui::PushStyleColor(ImGuiCol_Text, ColorOf(entry->type));
      ImGui::TextWrapped("%s", entry->message.c_str());
      ImGui::PopStyleColor();
    }
  }
  ImGui::EndChild();
}

void LogToScreen::DrawButtons() {
  if (ImGui::Button("Clear")) logs.clear();
  Explain("Clear the contents of the console.");
  ImGui::SameLine();
  if (ImGui::Button("Close")) m_DrawWindow = false;
  Explain("Hide Consolo.");
  ImGui::SameLine();
  ImGui::Checkbox("Collapse", &collapse);
  Explain("Hide repeated messages.");
}

}  // namespace Brisel1
