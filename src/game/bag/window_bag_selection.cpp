// What a tap on an item does: select, open, combine, split.

#include <algorithm>

#include "game/bag/window_bag.h"
#include "game/data/game_data_manager.h"
#include "game/mission/mission_manager.h"
#include "game/sound/sound_manager.h"

namespace Brisel1 {

void Window_Bag::SelectItem(BagItem& Item) {
  // A copy, since combining may empty the slot that it came from. value() throws for a free slot.
  const ItemInfo info = Item.m_Info.value();
  // A second tap on the selected item closes what the first one opened and ends the selection.
  if (m_SelectedItem == &Item) {
    if (IsBigOpen()) {
      CloseBig();
    } else if (info.m_ItemType == ItemType::BagPop) {
      MissionManager::Instance().ClosePop();
    }
    return UnSelect();
  }

  switch (info.m_ItemType) {
    case ItemType::BagPop: OpenBagPop(info); break;
    case ItemType::Tip:
    case ItemType::Split: OpenBig(info); break;
    case ItemType::Combi:
      // A recipe ends the tap here, as the tapped slot may now be empty; without one the item is
      // simply selected.
      if (const CSInfo* recipe = GetCombiInfo(info)) return CmobiOrSplit(*recipe, Item);
      break;
    case ItemType::Normal:
      if (m_SelectedItem) CloseBig();
      break;
  }
  // The new selection comes after the switch because CloseBig, which some cases reach, ends the
  // selection too.
  UnSelect();
  m_SelectedItem = Item;
  Item.Select();
}

void Window_Bag::OpenBagPop(const ItemInfo& info) {
  if (IsBigOpen()) CloseBig();
  MissionManager::Instance().OpenBagPop(info.m_ItemName);
}

void Window_Bag::CloseBagPop(const std::string& ItemName) {
  // If another item has been selected meanwhile, that selection stays.
  if (IsSelect(ItemName)) UnSelect();
}

void Window_Bag::OpenBig(const ItemInfo& Info) {
  m_CSIcon->sprite = Info.m_Sprite;
  SetBigOpen(true);
}

void Window_Bag::CloseBig() {
  UnSelect();
  m_CSIcon->sprite = nullptr;
  SetBigOpen(false);
}

void Window_Bag::SetBigOpen(bool open) {
  m_CSBg->SetEnabled(open);
  m_CSIcon->SetEnabled(open);
  m_CSBg->SetActive(open);  // with the frame around the picture
}

const CSInfo* Window_Bag::GetCombiInfo(const ItemInfo& Now) const {
  const auto found = std::ranges::find_if(m_CombiInfos, [&](const CSInfo& recipe) {
    // Either part may be tapped first. In a recipe of key and box, selecting the key and tapping
    // the box matches the second line, the reverse order the first.
    return (recipe.m_Part1Name == Now.m_ItemName && IsSelect(recipe.m_Part2Name)) ||
           (recipe.m_Part2Name == Now.m_ItemName && IsSelect(recipe.m_Part1Name));
  });
  return found == m_CombiInfos.end() ? nullptr : &*found;
}

const CSInfo* Window_Bag::GetSplitInfo() const {
  const auto found =
      std::ranges::find_if(m_SplitInfos, [&](const CSInfo& recipe) { return IsSelect(recipe.m_Part1Name); });
  return found == m_SplitInfos.end() ? nullptr : &*found;
}

void Window_Bag::CmobiOrSplit(const CSInfo& recipe, BagItem& Item) {
  // Taken before UnSelect ends the selection, as both slots are needed below.
  BagItem& selected = *m_SelectedItem;
  const bool selectedIsFirst = selected.Holds(recipe.m_Part1Name);
  UnSelect();
  // If the second part was selected and the first tapped, Item holds the first part and is the one
  // that m_Destroy1 removes.
  if (recipe.m_Destroy1) RemoveItem(selectedIsFirst ? selected : Item);
  if (recipe.m_Destroy2) RemoveItem(selectedIsFirst ? Item : selected);
  // The products go to the end of the bar, out of sight if need be, so that the items the player was
  // looking at stay where they were.
  for (const std::string& product : recipe.m_CombiName) {
    // A product without item data is left out.
    if (std::optional<ItemInfo> info = GameDataManager::GetItemInfo(product)) PutItem(std::move(*info));
  }
  MissionManager::Instance().m_MissionNow->SetStepNow(recipe.m_Step);
}

void Window_Bag::Btn_BigIconClick() {
  const CSInfo* recipe = GetSplitInfo();
  // GetSplitInfo finds a recipe only while its first part is selected, so testing the recipe first
  // keeps m_SelectedItem from being read when nothing is selected.
  if (!recipe || m_SelectedItem->m_Info->m_ItemType == ItemType::Tip) return;
  CmobiOrSplit(*recipe, *m_SelectedItem);
  CloseBig();
}

void Window_Bag::Btn_CloseBig() {
  Play(effect_button);
  CloseBig();
}

}  // namespace Brisel1
