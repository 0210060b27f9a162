#pragma once

#include <string>
#include <vector>

#include "engine/time/routine.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/text/text_id.h"
#include "game/ui/guide.h"
#include "game/windows/window_base.h"

namespace Brisel1 {

/// The game's canvas: the layers of missions, pop-ups and windows, and the overlays that all of them share.
class UIRoot : public Component {
 public:
  static UIRoot& Instance();

  /// The black overlay. Its `hitTarget` is the input blocker.
  Ref<Image> m_LoadingBg;
  Ref<Image> m_LoadingSign, m_TopMaskBg, m_FloatingBg, m_PopCloseMask, m_redShadeImage;
  Ref<Text> m_FloatingText, m_TopText;
  Ref<Node> m_MissionPanel, m_PopPanel, m_PopBGTrans, m_ClickTrans;
  std::vector<Ref<Node>> m_WindowPanels;
  /// Under these lie the scene, and the interface over which a tap shows no click effect.
  Ref<Node> m_GameGraphicRaycast, m_UIGraphicRaycast;
  Ref<Guide> m_Guide;
  Ref<Node> StoreButton;

  Ref<Canvas> m_Canvas;
  float m_FullScreenScale = 1;
  Vec2 m_FullScreenSize;  ///< covers the screen

  void Init();
  Node& WindowPanel(Depth depth) const { return *m_WindowPanels.at(static_cast<std::size_t>(depth)); }

  // Input is blocked from the start of the fade to black until the start of the fade back.
  void ShowBlack(bool RightNow, Action FinishCallBack = {});
  void HideBlack(bool RightNow, Action FinishCallBack = {});

  void ShowTransLoading();
  void ShowLoading(bool ShowLoadIcon);
  /// With `RightNow` the shade fades away; without, it is gone at once.
  void CloseLoading(bool RightNow);

  void ShowFloatingText(const std::string& Str);
  void ShowFloatingText(TextID id);
  /// Shows the text of that id for three seconds.
  void ShowTop(const std::string& Str);
  void ShowTop(TextID id) { ShowTop(std::to_string(static_cast<int>(id))); }

  void ShowPops(bool ShowBG);
  void HidePops();
  void Btn_ClosePop();
  void Btn_GoStore();
  /// The gold labels belong to the bag and the shop.
  void RefreshGold() {}

  void StartShadeTwinkle() { m_redShadeSeq.Restart(); }
  void EndShadeTwinkle();

  /// Takes away whatever a mission has left on the screen, and frees the input.
  void ClearOverlays();

  void Update() override;

 private:
  void FitScreen();
  void MakeAnimations();
  void InitShadeTwinkle();
  void ShowClickEffect();
  void OfferStore(bool offered);
  void EnableTop(bool enabled);
  Routine HideTopText();

  Vec2 fittedScreen_;
  Tween m_LoadingSignTweener, m_FadeLoadingTweener, m_PopScaleTweener, m_FloatingTweener, m_redShadeSeq;
};

}  // namespace Brisel1
