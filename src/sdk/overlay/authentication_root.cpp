/*
 * Shows and hides the overlay's content and its mask, and fits the canvas to the way the screen is
 * held.
 */
#include "sdk/overlay/authentication_root.h"

#include "engine/app/screen.h"
#include "engine/reflect/declare.h"
#include "engine/ui/canvas.h"

namespace Z_SDK {

COMPONENT(AuthenticationRoot, Component) { FIELDS(maskBg, m_Content, m_root); }

void AuthenticationRoot::SetActive(bool active, bool isShowMask) {
  m_root->SetActive(active);
  maskBg->SetActive(isShowMask);
}

void AuthenticationRoot::FitCanvasToOrientation() {
  auto* canvas = node().GetComponent<Canvas>();
  if (!canvas) return;
  // The reference's short side is 640 either way: 1920x1080 takes 1136x640 with match 1, 1080x1920
  // takes 640x1136 with match 0. A square screen counts as portrait.
  const bool landscape = ScreenSize().x > ScreenSize().y;
  canvas->referenceResolution = landscape ? Vec2{1136, 640} : Vec2{640, 1136};
  canvas->match = landscape ? 1 : 0;
  canvas->Fit();
}

}  // namespace Z_SDK
