#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/windows/window_base.h"

namespace Brisel1 {

/// Sound and language, over the title.
class Window_Setting : public WindowBase {
 public:
  Ref<Image> m_Sound;
  Ref<Text> m_LanguageText;
  std::vector<SpritePtr> m_SoundSprites;  ///< on, off

  void Open() override;

  void Btn_SoundClick();
  void Btn_LanguageClick();

 private:
  void RefreshOptions();
};

}  // namespace Brisel1
