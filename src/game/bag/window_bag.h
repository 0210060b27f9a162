#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/time/routine.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/bag/bag_item.h"
#include "game/windows/window_base.h"

namespace Brisel1 {

/// A recipe that combines two items, or splits the first.
struct CSInfo {
  std::string m_Part1Name;
  bool m_Destroy1 = true;
  std::string m_Part2Name;
  bool m_Destroy2 = true;
  std::vector<std::string> m_CombiName;  ///< the products
  int m_Step = 0;
};

/// The window over every mission: the bag with its selection, the corner buttons and the settings panel.
class Window_Bag : public WindowBase {
 public:
  std::vector<CSInfo> m_CombiInfos, m_SplitInfos;
  Ref<Image> m_CSBg, m_CSIcon;  ///< the big view of one item
  Ref<Node> BagBg, m_VerticalTrans;
  Ref<ScrollView> Shelf;
  TemplatePtr m_BagItemPrefab, m_FloatingPrefab;
  Ref<Image> BtnSetting, BtnTip;
  Ref<Node> m_SkipGo, m_SkipBg;
  Ref<Text> m_SkipText;
  Ref<Node> SettingBG, SettingBGBtnHome, SettingBGBtnReplace, BtnMoreGame, BtnLike;
  std::vector<Ref<Image>> m_Settings;     ///< the panel's icons; the second is the sound's
  std::vector<SpritePtr> m_SoundSprites;  ///< on, off
  Ref<Text> m_Gold, m_InfiniteGold;

  Ref<BagItem> m_SelectedItem;
  std::vector<Ref<BagItem>> m_ItemList;  ///< in the order of picking up

  void Init(WindowName Name) override;
  void Open() override;

  // The items.
  bool IsSelect(const std::string& ItemName) const;
  bool ConatinsItem(const std::string& ItemName) const { return FindSlot(ItemName) != nullptr; }
  /// `Floating`: it flies in from the pointer, with a sound. Null when there is no item.
  BagItem* GetItem(const std::optional<ItemInfo>& Info, bool Floating);
  /// The first of that name, if any.
  void DeleteItem(const std::string& ItemName);
  void RemoveItem(BagItem& Item);
  void UseItem(bool Destroy);
  void UnSelect();
  void Clear();

  // What taps on them do.
  void SelectItem(BagItem& Item);
  void OpenBagPop(const ItemInfo& info);
  void CloseBagPop(const std::string& ItemName);
  void OpenBig(const ItemInfo& Info);
  void CloseBig();
  // The recipe for the selected item; null when there is none.
  const CSInfo* GetCombiInfo(const ItemInfo& Now) const;
  const CSInfo* GetSplitInfo() const;
  void CmobiOrSplit(const CSInfo& recipe, BagItem& Item);
  void Btn_BigIconClick();
  void Btn_CloseBig();

  /// Offers to run `SkipCallBack` for gold; it is free when the preference `SkipID` is 1.
  void ShowSkip(int SkipConsume, std::string SkipID, Action SkipCallBack);
  void HideSkip();
  void Btn_Skip();

  void RefreshGoldCount();
  void BagSettingTrue() { BtnSetting->SetActive(true); }
  void BagSettingFalse() { BtnSetting->SetActive(false); }
  void Btn_OpenBtnTip() { BtnTip->SetActive(true); }
  void Btn_CloseBtnTip() { BtnTip->SetActive(false); }
  void Btn_Tip();
  void Btn_Setting();
  void Btn_CloseSetting();
  void Btn_Restart();
  void Btn_Home();
  void Btn_Sound();
  void Btn_MoreGame();
  void Btn_Like();

 private:
  BagItem* FindSlot(const std::string& itemName) const;
  BagItem& AddBagItem();
  /// At the end of the bar, showing at once, without moving the view.
  BagItem& PutItem(ItemInfo info);
  void FitSlots();
  Routine FloatingImage(Ref<BagItem> Item);
  bool IsBigOpen() const { return m_CSBg->enabled(); }
  void SetBigOpen(bool open);
  void RefreshSoundIcon();

  std::vector<Ref<BagItem>> m_ItemPool;
  std::vector<Ref<Image>> m_FloatingPool;
  int m_SkipConsume = 0;
  std::string m_SkipID;
  Action m_SkipCallBack;
};

/// Throws before the first mission has started.
Window_Bag& Bag();

}  // namespace Brisel1
