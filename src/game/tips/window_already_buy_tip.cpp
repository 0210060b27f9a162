/*
 * Opening the window holds the game clock, unlocks the current mission's outstanding tips and then
 * shows either the pages or the empty panel. The pages are a sorted copy of the ids that
 * TipManager holds for the mission, and nowIndex is the position in that copy, which the two
 * buttons move. Unlocking goes through TipManager first and then appends to the copy, so the two
 * stay in step between rebuilds. Closing releases the clock and drops the copy and the index.
 */
#include "game/tips/window_already_buy_tip.h"

#include <algorithm>

#include "engine/assets/sprite.h"
#include "engine/base/log.h"
#include "engine/reflect/declare.h"
#include "game/boot/asset_bundle_manager.h"
#include "game/data/game_clock.h"
#include "game/mission/mission_manager.h"
#include "game/text/language_manager.h"
#include "game/tips/tip_manager.h"
#include "game/windows/window_manager.h"

namespace Brisel1 {

COMPONENT(Window_AlreadyBuyTip, WindowBase) {
  FIELDS(m_TipImage, m_BtnPreImage, m_BtnNextImage, m_MaskImage, m_titleText, NoBuyPanelYes);
  HANDLERS(OnBtnPreTouch, OnBtnNextTouch, OnClickYesButton, OnClickNoButton, Btn_GoStore);
}

namespace {

constexpr float kLastPageMaskAlpha = 100.0f / 255;

/// A saved id that the catalogue no longer has counts as done, so that the window does not open on it.
bool IsDone(const std::string& id) {
  const TipsInfo* tip = TipManager::Instance().GetTipInfoByID(id);
  return !tip || tip->IsDone();
}

}  // namespace

Window_AlreadyBuyTip& Window_AlreadyBuyTip::OpenWindow() {
  return WindowManager::Instance().OpenWindow<Window_AlreadyBuyTip>(WindowName::Window_AlreadyBuyTip);
}

Window_AlreadyBuyTip* Window_AlreadyBuyTip::GetWindow() {
  return WindowManager::Instance().GetWindow<Window_AlreadyBuyTip>(WindowName::Window_AlreadyBuyTip);
}

void Window_AlreadyBuyTip::OnCreate() {
  tipPanel = node().FindChild("TipsPanel");
  noTipPanel = node().FindChild("NoBuyPanel");
  tipPanel->SetActive(false);
  noTipPanel->SetActive(false);
  m_AspectRatioFitter = m_TipImage->node().GetComponent<AspectRatioFitter>();
}

void Window_AlreadyBuyTip::Open() {
  WindowBase::Open();
  NoBuyPanelYes->text = GetText(TextID::Ok);
  GameClock::Hold(Stop::Tips);
  // This has to be set before ShowTyep, since both the search for tips to unlock and the list of
  // pages filter by it.
  m_MissionId = PlayPosition(MissionManager::Instance().m_MissionNow->m_MissionName);
  ShowTyep();
}

void Window_AlreadyBuyTip::Close() {
  WindowBase::Close();
  GameClock::Release(Stop::Tips);
  nowIndex = 0;
  nowMisAreadyBuyTipIDs.clear();
}

void Window_AlreadyBuyTip::ShowTyep() {
  // The loop ends because each pass adds an id to TipManager's list, and NextTipToUnlock passes
  // over ids found there. The pages appended on the way are replaced in EnterTip.
  while (UnlockNextTip()) {
  }
  const bool hasPages = !TipManager::Instance().GetMissionAreadyBuyTips(m_MissionId).empty();
  tipPanel->SetActive(hasPages);
  noTipPanel->SetActive(!hasPages);
  if (hasPages) EnterTip();
}

void Window_AlreadyBuyTip::ShowReward() {
  if (NextTipToUnlock()) ShowTyep();
}

void Window_AlreadyBuyTip::EnterTip() {
  auto& pages = nowMisAreadyBuyTipIDs;
  pages = TipManager::Instance().GetMissionAreadyBuyTips(m_MissionId);
  std::ranges::sort(pages);
  if (pages.empty()) return Close();

  // Opens on the first page whose step is not done. With 5_1 done and 5_2 and 5_3 not, that is
  // index 1, and both buttons show. If all are done, or the first undone one is the last page,
  // ShowLastImage is used, which also sets the mask's alpha.
  const auto due = std::ranges::find_if_not(pages, IsDone);
  const bool allDone = due == pages.end();
  if (allDone || *due == pages.back()) {
    ShowLastImage();
  } else {
    ShowImageById(*due);
  }
  m_BtnPreImage->SetActive(allDone || nowIndex > 0);
  m_BtnNextImage->SetActive(!isShowLast(nowIndex));
}

void Window_AlreadyBuyTip::ShowImage(int index) {
  // An index outside the pages changes nothing on the screen.
  if (index < 0 || index >= PageCount()) return;
  const TipsInfo* tip = TipManager::Instance().GetTipInfoByID(nowMisAreadyBuyTipIDs[index]);
  // An id without a catalogue row gives an empty title and a disabled image instead of the
  // previous page's picture.
  const SpritePtr picture = tip ? LoadSprite(tip->PicName) : nullptr;
  m_titleText->text = tip ? LanguageManager::Instance().GetText(tip->TipLanguage) : "";
  m_TipImage->sprite = picture;
  m_TipImage->SetEnabled(picture != nullptr);
  if (picture) m_AspectRatioFitter->aspectRatio = picture->size.x / picture->size.y;
}

void Window_AlreadyBuyTip::ShowLastImage() {
  nowIndex = PageCount() - 1;
  ShowImage(nowIndex);
  m_MaskImage->color.a = kLastPageMaskAlpha;
}

void Window_AlreadyBuyTip::ShowImageById(const std::string& id) {
  const auto page = std::ranges::find(nowMisAreadyBuyTipIDs, id);
  if (page == nowMisAreadyBuyTipIDs.end()) return;
  nowIndex = static_cast<int>(page - nowMisAreadyBuyTipIDs.begin());
  ShowImage(nowIndex);
}

void Window_AlreadyBuyTip::NowUnlockImage(const std::string& ID) {
  nowMisAreadyBuyTipIDs.push_back(ID);
  // The new page is drawn only if nowIndex already points at it, as it does when OnBtnNextTouch
  // has stepped past the old end. With 3 pages and nowIndex 3, the push makes index 3 valid.
  ShowImage(nowIndex);
  m_BtnPreImage->SetActive(true);
}

void Window_AlreadyBuyTip::OnBtnPreTouch() {
  nowIndex = std::max(nowIndex - 1, -1);
  if (nowIndex < 0) return;
  m_BtnNextImage->SetActive(true);
  ShowImage(nowIndex);
  if (nowIndex == 0) m_BtnPreImage->SetActive(false);
}

void Window_AlreadyBuyTip::OnBtnNextTouch() {
  // The index moves first and may pass the end by one; UnlockNextTip then either adds a page at
  // that place or fails, and the step is taken back.
  ++nowIndex;
  if (PageCount() >= 2) m_BtnPreImage->SetActive(true);
  if (nowIndex < PageCount()) {
    ShowImage(nowIndex);
    // A middle page returns here, leaving the next button as it was, because more pages follow.
    if (!isShowLast(nowIndex)) return LogInfo("===========OnBtnNextTouch===========1");
  } else if (!UnlockNextTip()) {
    --nowIndex;
    m_BtnPreImage->SetActive(true);
  }
  // On the last page the next button stays only while there is another tip to unlock.
  m_BtnNextImage->SetActive(NextTipToUnlock().has_value());
}

void Window_AlreadyBuyTip::Btn_GoStore() {
  WindowManager::Instance().OpenWindow(WindowName::Window_Store);
  Close();
}

std::optional<std::string> Window_AlreadyBuyTip::NextTipToUnlock() const {
  const TipManager& tips = TipManager::Instance();
  for (const TipsInfo& tip : tips.GetNowMissionAllTipsInfo(m_MissionId)) {
    // The id is returned as a copy, since the rows live in a temporary vector that ends with the
    // loop.
    if (!tip.IsDone() && !tips.IsUnLock(tip.ID)) return tip.ID;
  }
  return std::nullopt;
}

bool Window_AlreadyBuyTip::UnlockNextTip() {
  const auto id = NextTipToUnlock();
  if (!id) return false;
  TipManager::AddUnLockTip(*id);
  NowUnlockImage(*id);
  return true;
}

}  // namespace Brisel1
