/*
 * Runs one mission from opening to close: it tracks the steps, shows and hides the ads, and leads
 * to the result window. MissionManager calls Init and then Open on a fresh instance; Init must
 * come first, as it sizes the step list. Close hands the destruction back to MissionManager.
 */
#include "game/mission/mission_base.h"

#include <algorithm>

#include "engine/reflect/declare.h"
#include "engine/tween/tweens.h"
#include "game/bag/window_bag.h"
#include "game/data/game_data_manager.h"
#include "game/mission/mission_manager.h"
#include "game/sound/sound_manager.h"
#include "game/ui/extension.h"
#include "game/ui/ui_root.h"
#include "game/windows/window_manager.h"
#include "game/windows/window_result.h"
#include "sdk/ads/ad_manager.h"

namespace Brisel1 {

using Z_SDK::AdManager;

COMPONENT(MissionBase, Component) {
  FIELDS(m_StepMax);
  HANDLERS(DoFail, Btn_Boss, Btn_PanelClose);
}

int MissionBase::m_StepNow() const {
  // Slot 0 is skipped, as no step has that number. With m_StepMax 3 and just slot 1 set, the
  // answer is 2.
  for (int step = 1; step < std::ssize(m_StepComplete); ++step) {
    if (!m_StepComplete[step]) return step;
  }
  return 1;
}

// SetStepNow(3) marks slot 2 alone, so m_StepNow() still gives 1 while slot 1 is open. Step 1
// lands in the unread slot 0, and m_StepMax + 1 finishes the last step.
void MissionBase::SetStepNow(int step) { m_StepComplete.at(std::clamp(step - 1, 0, m_StepMax)) = true; }

void MissionBase::Init(MissionName Name) {
  m_MissionName = Name;
  m_StepComplete.assign(m_StepMax + 1, false);
}

void MissionBase::Open() {
  node().SetAsLastSibling();
  SetActive(true);
  if (GameDataManager::IsWhiteBag()) return;
  AdManager::Instance().ShowInterstitialAd_WaitTime();
  AdManager::Instance().ShowBannerAd();
}

void MissionBase::Close() {
  AdManager::Instance().HideBannerAd();
  SetActive(false);
  MissionManager::Instance().ClearAll();
  if (auto* bag = WindowManager::Instance().GetWindow<Window_Bag>(WindowName::Window_Bag)) bag->Clear();
}

void MissionBase::Btn_Boss() { Play(effect_Man); }
void MissionBase::Btn_PanelClose() { MissionManager::Instance().ClosePanel(); }

void MissionBase::BlockInput() { UIRoot::Instance().m_LoadingBg->hitTarget = true; }

Routine MissionBase::Success(Seconds time) {
  BlockInput();
  co_await time;
  Window_Result::OpenWindow().Success();
}

Routine MissionBase::Failed(Seconds time) {
  BlockInput();
  co_await time;
  Window_Result::OpenWindow().Failed();
}

// The lists come by value, so that the coroutine owns them across its waits. With sides 0, 0, 1,
// bubble 0 opens once, holds two lines, then shrinks as bubble 1 grows.
Routine MissionBase::StartChat(std::vector<Ref<Node>> Trans, std::vector<Ref<Text>> Texts,
                               std::vector<int> ChatSide, std::vector<std::string> ChatIndex,
                               Action FinishCallBack) {
  BlockInput();
  for (std::size_t line = 0; line < ChatIndex.size(); ++line) {
    const int side = ChatSide.at(line);
    if (line == 0 || side != ChatSide[line - 1]) {
      if (line > 0) tween::Scale(Trans.at(ChatSide[line - 1]), 0, 0.25s);
      tween::Scale(Trans.at(side), 1, 0.25s).SetEase(Ease::OutBack);
    }
    const Seconds typing = SetChatText(Texts.at(side), ChatIndex[line]);
    co_await (typing + 1s);
  }
  if (FinishCallBack) FinishCallBack();
}

}  // namespace Brisel1
