/*
 * Runs the gallery: a strip of pages with a locked and an unlocked image per ending, and one
 * pop-up for each kind. Init builds the tiles, and Open then brings them up to date with the
 * stored endings, so Init has to come first. A click on a tile opens its pop-up and fills in the
 * texts; for an unlocked ending it also builds the large view on first use. IsMovePop guards the
 * pop-up animations and IsMove the page turns, and a request that comes in between is dropped.
 */
#include "game/windows/window_collect.h"

#include <fmt/format.h>

#include "engine/assets/template.h"
#include "engine/base/log.h"
#include "engine/reflect/declare.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "game/data/game_data_manager.h"
#include "game/sound/sound_manager.h"
#include "game/text/language_manager.h"
#include "game/windows/screen_shape.h"
#include "game/windows/storefront.h"
#include "game/windows/window_manager.h"
#include "sdk/ads/ad_manager.h"

namespace Brisel1 {

COMPONENT(Window_Collect, WindowBase) {
  FIELDS(TileTemplate, LockPop, LockPopPanel, UnLockPop, UnLockPopPanel, LargeViewHolder, LockText,
         CanUnLockText, CanUnLockNumber, UnLockText, UnLockCollectCount, AllCollectCount, BackButton, HSlider,
         BtnLeft, BtnRight);
  HANDLERS(Btn_CloseCollect, Btn_LockClick, Btn_UnLockClick, Btn_LockPopOpen, Btn_LockPopClose,
           Btn_UnLockPopOpen, Btn_UnLockPopClose, Btn_SliderLeft, Btn_SliderRight);
}

namespace {

constexpr int kTilesPerPage = 12;
// 42 endings give (42 - 1) / 12 = 3, so pages run from 0 to 3 and the last holds six tiles.
constexpr int kLastPage = (Endings::kCount - 1) / kTilesPerPage;
constexpr Seconds kPopTime = 0.5s;

// The strip moves left as the page goes up: page 2 puts it at -1280.
Vec2 StripPosition(int page) { return {page * -640.0f, 0}; }

}  // namespace

void Window_Collect::Init(WindowName Name) {
  WindowBase::Init(Name);
  for (int i = 0; i < Endings::kCount; ++i) {
    // Tile 13 goes to page 1. HSlider must already have a child for each of the four pages.
    Node& tile = TileTemplate->Instantiate(HSlider->children().at(i / kTilesPerPage).get());
    tile.name = "Tile" + std::to_string(i);
    m_LockCollect[i] = tile.FindChild("Locked")->GetComponent<Image>();
    m_UnLockCollect[i] = tile.FindChild("Unlocked")->GetComponent<Image>();
    NewImages[i] = tile.FindChild("New")->GetComponent<Image>();
    m_LockCollect[i]->node().GetOrAddComponent<Button>().onClick.AddListener([this, i] { Btn_LockClick(i); });
    m_UnLockCollect[i]->node().GetOrAddComponent<Button>().onClick.AddListener(
        [this, i] { Btn_UnLockClick(i); });
  }
}

void Window_Collect::Open() {
  WindowBase::Open();
  UnLockCollect();
  TurnButton();
  SetBackButtonScale();
}

void Window_Collect::UnLockCollect() {
  int collected = 0;
  for (int i = 0; i < Endings::kCount; ++i) {
    if (!Endings::IsCollected(i)) continue;
    ++collected;
    // Done before the skip below, so that the mark follows the stored flag at every opening.
    NewImages[i]->SetActive(!Endings::IsViewed(i));
    Image& tile = *m_UnLockCollect[i];
    // hitTarget doubles as the record that this tile is unlocked. Without the check, each opening
    // would add another picture to it.
    if (tile.hitTarget) continue;  // unlocked at an earlier opening
    tile.hitTarget = true;
    tile.SetActive(true);
    m_LockCollect[i]->SetActive(false);
    Endings::AddPicture(i, *tile.node().FindChild("Picture"), Endings::Motion::Still);
  }
  AllCollectCount->text = std::to_string(Endings::kCount);
  UnLockCollectCount->text = std::to_string(collected);
}

void Window_Collect::SetBackButtonScale() { PlaceCornerButton(*BackButton, {30, -50}); }

void Window_Collect::Btn_CloseCollect() {
  Close();
  Play(effect_button);
  const bool overResult = WindowManager::Instance().IsShown(WindowName::Window_Result);
  if (overResult && !GameDataManager::IsWhiteBag() && !ShowsExtraAdverts())
    Z_SDK::AdManager::Instance().ShowClueAd();
}

void Window_Collect::Btn_LockClick(int index) {
  Play(effect_button);
  Btn_LockPopOpen();
  SwitchLockPop(index);
}

void Window_Collect::SwitchLockPop(int index) {
  LockText->text = Endings::Name(index);
  CanUnLockText->text = GetText(171);
  CanUnLockNumber->text = Endings::Hint(index);
}

void Window_Collect::Btn_UnLockClick(int index) {
  if (index < 0 || index >= Endings::kCount) return;
  Play(effect_button);
  Btn_UnLockPopOpen();
  SwitchUnLockPop(index);
  Endings::MarkViewed(index);
  NewImages[index]->SetActive(false);
  // A click during a page turn ends the turn and settles on the page of the chosen ending.
  JumpToPage(index / kTilesPerPage);
}

void Window_Collect::SwitchUnLockPop(int index) {
  // Views are kept once built, so the others are hidden before the chosen one is shown.
  for (Node* view : m_Collect) {
    if (view) view->SetActive(false);
  }
  Ref<Node>& view = m_Collect.at(index);
  if (!view) view = Endings::AddPicture(index, *LargeViewHolder, Endings::Motion::Moving);
  view->SetActive(true);
  UnLockText->text = Endings::Name(index);
}

Routine Window_Collect::OpenPop(Ref<Node> pop, Ref<Node> panel) {
  // Both pop-ups share this flag, so neither can open or close while the other is moving.
  if (IsMovePop) co_return;
  Play(effect_button);
  IsMovePop = true;
  pop->SetActive(true);
  co_await tween::Scale(panel, 1, kPopTime).SetEase(Ease::OutBack);
  IsMovePop = false;
}

Routine Window_Collect::ClosePop(Ref<Node> pop, Ref<Node> panel) {
  if (IsMovePop) co_return;
  IsMovePop = true;
  Play(effect_button);
  co_await tween::Scale(panel, 0.7f, kPopTime);
  IsMovePop = false;
  // Hidden last, or the shrinking would not be seen. The panel stays at 0.7, from where the next
  // opening grows it.
  pop->SetActive(false);
}

void Window_Collect::TurnButton() {
  BtnLeft->SetActive(TurnNumber > 0);
  BtnRight->SetActive(TurnNumber < kLastPage);
}

void Window_Collect::Btn_SliderRight() {
  LogInfo(fmt::format("HSlider.anchoredPosition.x    {}", HSlider->position.x));
  LogInfo(fmt::format("HSlider.anchoredPosition.y    {}", HSlider->position.y));
  Turn(1);
}

void Window_Collect::Turn(int pages) {
  if (IsMove) return;
  Play(effect_button);
  IsMove = true;
  // There is no range check here: TurnButton hides the arrow that would lead past page 0 or 3, and
  // does so before the strip moves.
  TurnNumber += pages;
  TurnButton();
  tween::Move(HSlider, StripPosition(TurnNumber), 1s).OnComplete([this] { IsMove = false; });
}

void Window_Collect::JumpToPage(int page) {
  // A move still under way would carry the strip off to the page it was meant for.
  tween::Kill(HSlider);
  // Cleared here rather than left to the OnComplete of the killed move: if it stayed true, Turn
  // would ignore further clicks.
  IsMove = false;
  TurnNumber = page;
  TurnButton();
  HSlider->position = StripPosition(page);
}

}  // namespace Brisel1
