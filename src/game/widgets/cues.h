#pragma once

#include <string>

#include "core/namespaces.h"
#include "engine/input/pointer.h"

namespace Brisel1 {

/// Shows a hint at the top of the screen whenever it is enabled.
class ComponentEnableShowTop : public Component {
 public:
  std::string m_TextID;

  void OnEnable() override;
};

/// Shows a hint at the top of the screen when it is tapped.
class ShowTop : public Component, public ClickHandler {
 public:
  std::string m_TextID;

  void OnPointerClick(const PointerEvent& event) override;
};

/// Plays an effect when it is tapped.
class ComponentSound : public Component, public ClickHandler {
 public:
  std::string m_SoundName;

  void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace Brisel1
