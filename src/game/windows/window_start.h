#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/windows/window_base.h"

namespace Brisel1 {

/// The title and its level select. Missions are given by value, counted from 0.
class Window_Start : public WindowBase {
 public:
  // For each mission: its entry, the sign over it while it is selected, and the mark of one not yet passed.
  std::vector<Ref<Image>> m_MissionLock, m_MissionBigSign, m_MissionBigSignMask;
  Ref<Node> m_MissionSelectGo, m_MissionInfo, m_MissionCollectInfo;
  Ref<Node> MissionContent;
  Ref<Text> m_MissionText, m_NowSelectMission;
  Ref<Text> m_NowSelectMissionNoCollect, m_NowSelectMissionCollect;  ///< fails met, and how many there are
  std::vector<Ref<Image>> Title;                                     ///< the logos of languages 1 to 3
  Ref<Image> m_Sound;
  std::vector<SpritePtr> m_SoundSprites;  ///< on, off
  Ref<Text> m_LanguageText;
  Ref<Image> MoreGameImage;
  std::vector<SpritePtr> MoreGameSprites;
  Ref<Node> BackButton, CollectButton;
  /// What points a new player on: from the title, to the first entry, to the start button.
  std::vector<Ref<Image>> FirstClick;
  // Shown only where they lead somewhere.
  Ref<Node> LikeButton, MoreGameButton, TaptapButton, WeiboButton, AgeTipButton, DeveloperButtons;
  std::vector<Ref<Node>> OtherGameButton;

  void Open() override;

  /// Selects a mission.
  void RefreshMissionInfo(int Missionindex);
  /// Makes the sound button, the language button and the logo follow the preferences.
  void RefreshOptions();
  void Btn_SetTitle(int Language);
  void SetBackButtonScale();

  void Btn_SelectMission();
  void Btn_MissionSelect(int Missisonindex);
  void Btn_MissionSelectClose(int Missisonindex);
  void Btn_MissionClick();
  void CloseSelectMission();
  void Btn_Back() { CloseSelectMission(); }
  void Btn_SoundClick();
  void Btn_LanguageClick();
  void Btn_Setting();
  void Btn_Collect();
  void Btn_Like();
  void Btn_MoreGame();
  void Btn_OtherGame(int index);
  void Btn_Taptap();
  void Btn_Weibo();
  void Btn_AgeTip();
  void Btn_UnLockMission();
  void Btn_LockMission();

 private:
  void ShowProgress();
  void ShowLinks();

  int m_NowSelect = -1;
  Tween m_SignClosing;
};

}  // namespace Brisel1
