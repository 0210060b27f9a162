#pragma once

#include "core/namespaces.h"
#include "engine/ui/image.h"

namespace Z_SDK {

/// The top node of the overlay.
class AuthenticationRoot : public Component {
 public:
  Ref<Image> maskBg;    ///< dims the game behind the pop-ups
  Ref<Node> m_Content;  ///< the parent of the pop-ups
  Ref<Node> m_root;     ///< the part that is shown and hidden

  void SetActive(bool active, bool isShowMask);
  void SetBgColorBack() { maskBg->color = kBlack; }
  void SetBgColorHalfBack() { maskBg->color = kBlack.WithAlpha(0.4f); }
  void SetBgColorClear() { maskBg->color = kBlack.WithAlpha(0); }
  void Destroy() { node().Destroy(); }

  void OnCreate() override { FitCanvasToOrientation(); }
  void Start() override { FitCanvasToOrientation(); }

 private:
  void FitCanvasToOrientation();
};

}  // namespace Z_SDK
