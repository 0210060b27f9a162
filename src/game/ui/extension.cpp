/*
 * Changes the alpha and text of interface elements, either at once or by a tween, after finishing
 * whatever tween still runs on them. The show and hide functions share one helper for this, and
 * chat typing does the same for its label.
 */
#include "game/ui/extension.h"

#include "engine/tween/tweens.h"
#include "engine/ui/rich_text.h"
#include "game/data/app_const.h"
#include "game/text/language_manager.h"

namespace Brisel1 {
inline namespace Extension {
namespace {

Ref<Graphic> Settled(Ref<Graphic> graphic, std::optional<bool> raycastTarget) {
  // Completing comes before the caller's own change, so that an older fade cannot go on to
  // overwrite the new alpha.
  tween::Complete(graphic);
  if (raycastTarget) graphic->hitTarget = *raycastTarget;
  return graphic;
}

}  // namespace

void Visiable(Graphic* graphic, std::optional<bool> raycastTarget) {
  Settled(graphic, raycastTarget)->color.a = 1;
}
void InVisiable(Graphic* graphic, std::optional<bool> raycastTarget) {
  Settled(graphic, raycastTarget)->color.a = 0;
}

Tween Show(Graphic* graphic, std::optional<bool> raycastTarget) {
  return tween::Fade(Settled(graphic, raycastTarget), 1, 1s);
}
Tween Hide(Graphic* graphic, std::optional<bool> raycastTarget) {
  return tween::Fade(Settled(graphic, raycastTarget), 0, 1s);
}

void SetText(Text* label, TextID textId) { Ref(label)->text = GetText(textId); }

Seconds ChatTime(const std::string& text) { return AppConst::ChatSpeed * VisibleLength(text); }

Seconds SetChatText(Text* label, const std::string& str) {
  const std::string text = LanguageManager::Instance().GetText(str);
  // The time is measured on the translated text, not on the id passed in.
  SetChatText(label, text, ChatTime(text));
  return ChatTime(text);
}

Tween SetChatText(Text* label, const std::string& str, Seconds time) {
  tween::Complete(label);
  // Completing an earlier typing can fill in its whole text, so the clear has to follow it.
  Ref(label)->text.clear();
  return tween::Type(label, str, time).SetEase(Ease::Linear);
}

}  // namespace Extension
}  // namespace Brisel1
