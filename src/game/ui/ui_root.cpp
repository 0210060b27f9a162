/*
 * Fits the canvas to the screen and drives the overlays shared by the whole game: black fade,
 * loading sign, floating text, top hint, pop-up frame, red shade and tap effect. Init builds the
 * tweens once in a paused state, and the show and hide methods restart, pause or rewind them.
 * Fading and loading share m_LoadingBg and m_FadeLoadingTweener, so each of those methods first
 * brings the tween to a known end. Update refits the canvas when the screen size changes and shows
 * the tap effect.
 */
#include "game/ui/ui_root.h"

#include "engine/app/screen.h"
#include "engine/input/input.h"
#include "engine/reflect/declare.h"
#include "engine/tween/tweens.h"
#include "game/bag/window_bag.h"
#include "game/boot/coroutine_manager.h"
#include "game/data/game_data_manager.h"
#include "game/mission/mission_manager.h"
#include "game/sound/sound_manager.h"
#include "game/text/language_manager.h"
#include "game/windows/window_manager.h"

namespace Brisel1 {

COMPONENT(UIRoot, Component) {
  FIELDS(m_LoadingBg, m_LoadingSign, m_TopMaskBg, m_FloatingBg, m_PopCloseMask, m_FloatingText, m_TopText,
         m_MissionPanel, m_WindowPanels, m_PopPanel, m_PopBGTrans, m_ClickTrans, m_GameGraphicRaycast,
         m_UIGraphicRaycast, m_redShadeImage, m_Guide, StoreButton);
  HANDLERS(Btn_ClosePop, Btn_GoStore, StartShadeTwinkle, EndShadeTwinkle);
}

namespace {

constexpr Color kClear = kBlack.WithAlpha(0);

/// Made once, and restarted whenever it is needed.
Tween Reusable(Tween tween) { return tween.KeepAlive().Pause(); }

}  // namespace

UIRoot& UIRoot::Instance() { return *RunLocal<Ref<UIRoot>>(); }

void UIRoot::Init() {
  // Registered before anything else, because FitScreen calls Guide::Init, which reads
  // m_FullScreenSize through Instance().
  RunLocal<Ref<UIRoot>>() = this;
  m_Canvas = node().GetComponent<Canvas>();
  FitScreen();
  MakeAnimations();
  InitShadeTwinkle();
}

void UIRoot::FitScreen() {
  constexpr float kWidestFittedByWidth = 0.5633803f;
  const Vec2 screen = fittedScreen_ = ScreenSize();
  const Vec2 reference = m_Canvas->referenceResolution;
  // By how much the screen is longer than the reference, along its longer side.
  const float taller = (screen.y / screen.x) / (reference.y / reference.x);
  // With a reference of 100 x 200 and a screen of 100 x 250, taller is 2.5 / 2 = 1.25, so the full
  // size becomes 125 x 250. A landscape screen uses the inverse ratio, and the scale never drops
  // below 1.
  m_FullScreenScale = std::max(screen.x > screen.y ? 1 / taller : taller, 1.0f);
  m_FullScreenSize = reference * m_FullScreenScale;
  // A screen of 900 x 2000 has the ratio 0.45 and gets match 0; one of 1000 x 1500 has 0.67 and
  // gets 1.
  m_Canvas->match = screen.x / screen.y < kWidestFittedByWidth ? 0 : 1;
  m_Canvas->Fit();
  // The guide copies the full size, so it is set up again after each fit.
  m_Guide->Init();
}

void UIRoot::MakeAnimations() {
  // The sign's visibility follows the tween through these callbacks, so callers only restart or
  // pause it.
  m_LoadingSignTweener = Reusable(tween::Rotate(m_LoadingSign, -360, 2s, tween::Turn::Full)
                                      .SetEase(Ease::Linear)
                                      .SetLoops(kForever)
                                      .OnPlay([this] { m_LoadingSign->SetEnabled(true); })
                                      .OnPause([this] { m_LoadingSign->SetEnabled(false); }));
  // The text rises for three seconds and fades during the last one, after which its background is
  // switched off.
  m_FloatingTweener = Reusable(Sequence(*this)
                                   .Insert(0s, tween::MoveLocalY(m_FloatingBg, 200, 3s))
                                   .Insert(2s, tween::Fade(m_FloatingBg, 0, 1s))
                                   .Insert(2s, tween::Fade(m_FloatingText, 0, 1s))
                                   .OnComplete([this] { m_FloatingBg->SetActive(false); }));
  m_PopScaleTweener = Reusable(tween::Scale(m_PopPanel, 1, 0.25s).SetEase(Ease::OutBack));
  // No member holds this tween; ShowClickEffect restarts it through its target. Its two loops go
  // there and back in 0.3 seconds.
  Reusable(tween::Scale(m_ClickTrans, 1, 0.15s).SetLoops(2, LoopType::Yoyo).InRealTime());
  // Played forwards this darkens the overlay, and played backwards it clears it.
  m_FadeLoadingTweener = Reusable(Tween(
      *m_LoadingBg, 0.5s, [this] { return [this](float t) { m_LoadingBg->color = kBlack.WithAlpha(t); }; }));
}

void UIRoot::InitShadeTwinkle() {
  m_redShadeSeq = Reusable(Sequence(*this)
                               .Append(tween::Fade(m_redShadeImage, 1, 1s))
                               .Append(tween::Fade(m_redShadeImage, 0, 1s))
                               .SetLoops(kForever));
}

void UIRoot::EndShadeTwinkle() {
  m_redShadeSeq.Pause();
  // The pause can stop the twinkle halfway through a fade, so the alpha is reset by hand.
  m_redShadeImage->color.a = 0;
}

void UIRoot::Update() {
  if (ScreenSize() != fittedScreen_) FitScreen();
  if (Input::PointerReleased()) ShowClickEffect();
}

void UIRoot::ShowClickEffect() {
  if (!HitTest(Input::PointerPosition(), *m_UIGraphicRaycast).empty()) return;
  m_ClickTrans->SetWorldPosition(Input::PointerPosition());
  tween::Restart(m_ClickTrans);
}

void UIRoot::ShowBlack(bool RightNow, Action FinishCallBack) {
  // The rewind callback is dropped first, so that this Rewind cannot run the one left by an
  // earlier HideBlack.
  m_FadeLoadingTweener.OnRewind(nullptr).Rewind();
  m_LoadingBg->hitTarget = true;
  m_LoadingBg->color = RightNow ? kBlack : kClear;
  if (!RightNow) {
    m_FadeLoadingTweener.OnComplete(std::move(FinishCallBack)).PlayForward();
  } else if (FinishCallBack) {
    FinishCallBack();
  }
}

void UIRoot::HideBlack(bool RightNow, Action FinishCallBack) {
  // The backward fade has to start from full black, but after ShowBlack(true) the tween still
  // stands at its beginning.
  m_FadeLoadingTweener.Complete();
  m_LoadingBg->hitTarget = false;
  if (!RightNow) {
    m_FadeLoadingTweener.OnRewind(std::move(FinishCallBack)).PlayBackwards();
    return;
  }
  m_LoadingBg->color = kClear;
  if (FinishCallBack) FinishCallBack();
}

void UIRoot::ShowTransLoading() {
  ShowLoading(true);
  // Set after ShowLoading, because completing the fade there can paint the overlay fully black.
  m_LoadingBg->color = kBlack.WithAlpha(0.4f);
}

void UIRoot::ShowLoading(bool /*ShowLoadIcon*/) {
  m_FadeLoadingTweener.Complete();
  m_LoadingBg->hitTarget = true;
  m_LoadingSignTweener.Restart();
}

void UIRoot::CloseLoading(bool RightNow) {
  m_LoadingSignTweener.Pause();
  HideBlack(!RightNow);
}

void UIRoot::ShowFloatingText(const std::string& Str) {
  m_FloatingText->text = Str;
  // The text is assigned first, as the height depends on it: a text 40 high gets a background of
  // 90.
  m_FloatingBg->node().size.y = m_FloatingText->PreferredHeight() + 50;
  m_FloatingBg->SetActive(true);
  m_FloatingTweener.Restart();
}

void UIRoot::ShowFloatingText(TextID id) { ShowFloatingText(GetText(id)); }

void UIRoot::ShowTop(const std::string& Str) {
  m_TopText->text = LanguageManager::Instance().GetText(Str);
  EnableTop(true);
  CoroutineManager::Instance().AddCoroutine("HideTopText", HideTopText());
}

Routine UIRoot::HideTopText() {
  co_await 3s;
  EnableTop(false);
}

void UIRoot::EnableTop(bool enabled) {
  m_TopMaskBg->SetEnabled(enabled);
  m_TopText->SetEnabled(enabled);
}

void UIRoot::ShowPops(bool ShowBG) {
  // The mask's enabled state doubles as the mark of an open pop-up. A second call while it is open
  // does not replay the scaling, but still updates the background and the shop button.
  if (!m_PopCloseMask->enabled()) {
    m_PopScaleTweener.Restart();
    m_PopCloseMask->SetEnabled(true);
  }
  OfferStore(true);
  if (ShowBG) m_PopBGTrans->SetAsLastSibling();
  m_PopBGTrans->SetActive(ShowBG);
}

void UIRoot::HidePops() {
  m_PopCloseMask->SetEnabled(false);
  // Puts the panel back to the scale it had before the tween, ready for the next opening.
  m_PopScaleTweener.Rewind();
  OfferStore(false);
}

// Gold buys the skip of a lock, so the shop's button takes the place of the settings' while a pop-up is open.
void UIRoot::OfferStore(bool offered) {
  auto* bag = WindowManager::Instance().GetWindow<Window_Bag>(WindowName::Window_Bag);
  // Without a bag window, or with a mission number of 0 or less, both buttons stay as they are.
  if (!bag || GameDataManager::Mission() <= 0) return;
  offered ? bag->BagSettingFalse() : bag->BagSettingTrue();
  StoreButton->SetActive(offered);
}

void UIRoot::Btn_ClosePop() {
  Play(effect_button);
  MissionManager::Instance().ClosePop();
}

void UIRoot::Btn_GoStore() { WindowManager::Instance().OpenWindow(WindowName::Window_Store); }

void UIRoot::ClearOverlays() {
  // Passing false ends in HideBlack(true), which unblocks input and clears the shade in the same
  // call.
  CloseLoading(false);
  EndShadeTwinkle();
  EnableTop(false);
  // The guide's step is dropped without running its callback.
  m_Guide->Cancel();
}

}  // namespace Brisel1
