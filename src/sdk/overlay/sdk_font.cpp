/*
 * Puts the SDK's font on texts, either at once or when it arrives; without a font the texts keep
 * their own.
 */
#include "sdk/overlay/sdk_font.h"

#include "sdk/facade/zsdk.h"

namespace Z_SDK {

void ApplySdkFont(const std::vector<Ref<Text>>& texts) {
  const FontPtr& font = ZSDK::Instance().font;
  if (!font) return;
  for (const Ref<Text>& text : texts) text->font = font;
}

// The texts are taken by value, because the routine goes on after its caller has returned.
Routine WaitForSdkFont(const Object&, std::vector<Ref<Text>> texts) {
  const Until arrived{[] { return ZSDK::Instance().font != nullptr; }};
  co_await arrived;
  ApplySdkFont(texts);
  for (const Ref<Text>& text : texts) text->SetEnabled(true);
}

}  // namespace Z_SDK
