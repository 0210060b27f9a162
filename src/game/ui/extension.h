#pragma once

#include <optional>
#include <string>

#include "core/namespaces.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/text/text_id.h"

namespace Brisel1 {

/// Showing and hiding images and labels. Each call first completes the running fades of its target, and
/// sets whether it takes taps when `raycastTarget` is given.
inline namespace Extension {

// At once.
void Visiable(Graphic* graphic, std::optional<bool> raycastTarget = {});
void InVisiable(Graphic* graphic, std::optional<bool> raycastTarget = {});
// Over one second.
Tween Show(Graphic* graphic, std::optional<bool> raycastTarget = {});
Tween Hide(Graphic* graphic, std::optional<bool> raycastTarget = {});

void SetText(Text* label, TextID textId);
/// How long a text takes to type at the speed of chat.
Seconds ChatTime(const std::string& text);
/// Types the text whose id is `str`, and tells how long that takes.
Seconds SetChatText(Text* label, const std::string& str);
/// Types `str` itself.
Tween SetChatText(Text* label, const std::string& str, Seconds time);

}  // namespace Extension
}  // namespace Brisel1
