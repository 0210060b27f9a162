// What the bag holds: its slots, and how items come and go.

#include <algorithm>

#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout.h"
#include "game/bag/window_bag.h"
#include "game/boot/asset_bundle_manager.h"
#include "game/sound/sound_manager.h"

namespace Brisel1 {

bool Window_Bag::IsSelect(const std::string& ItemName) const {
  return m_SelectedItem && m_SelectedItem->Holds(ItemName);
}

BagItem* Window_Bag::FindSlot(const std::string& itemName) const {
  const auto found =
      std::ranges::find_if(m_ItemList, [&](const Ref<BagItem>& slot) { return slot->Holds(itemName); });
  return found == m_ItemList.end() ? nullptr : found->get();
}

BagItem* Window_Bag::GetItem(const std::optional<ItemInfo>& Info, bool Floating) {
  if (!Info) return nullptr;
  BagItem& slot = PutItem(*Info);
  Shelf->ScrollTo(slot.node());
  if (Floating) FloatingImage(slot);
  return &slot;
}

BagItem& Window_Bag::PutItem(ItemInfo info) {
  BagItem& slot = AddBagItem();
  slot.Refresh(std::move(info));
  FitSlots();
  return slot;
}

BagItem& Window_Bag::AddBagItem() {
  if (m_ItemPool.empty()) {
    m_ItemPool.emplace_back(Spawn<BagItem>(*m_BagItemPrefab, m_VerticalTrans))->Init(*this);
  }
  BagItem& slot = *m_ItemList.emplace_back(m_ItemPool.back());
  m_ItemPool.pop_back();
  slot.node().SetAsLastSibling();
  return slot;
}

// Slots shrink to fit across the bar, as far as a finger can still hit them; beyond that they scroll. Until
// the bag is empty again they do not grow back, so that using an item leaves every item before it where it
// was, under the player's finger; only when the items after it no longer reach the bar's end does the view
// follow them back, rather than show empty cloth.
void Window_Bag::FitSlots() {
  constexpr float kSmallest = 0.6f;
  m_VerticalTrans->GetComponent<Row>()->Arrange();
  const float room = Shelf->node().LocalRect().Size().x;
  const float needed = std::max(m_VerticalTrans->size.x, room);
  float scale = std::max(room / needed, kSmallest);
  if (!m_ItemList.empty()) scale = std::min(scale, m_VerticalTrans->scale.x);
  m_VerticalTrans->scale = {scale, scale};
  Shelf->content->size.x = needed * scale;
}

Routine Window_Bag::FloatingImage(Ref<BagItem> Item) {
  const int tenancy = Item->Tenancy();
  Item->SetLanded(false);
  Play(effect_pickup);
  co_await NextFrame{};
  if (Item->Tenancy() != tenancy) co_return;

  if (m_FloatingPool.empty()) {
    Image& made = Spawn<Image>(*m_FloatingPrefab, &node());
    made.node().SetSiblingIndex(SettingBG->SiblingIndex());  // under the settings panel
    m_FloatingPool.emplace_back(made);
  }
  const Ref<Image> icon = m_FloatingPool.back();
  m_FloatingPool.pop_back();
  icon->sprite = Item->m_Info->m_Sprite;
  icon->SetEnabled(true);
  icon->node().SetWorldPosition(Input::PointerPosition());

  Tween flight = tween::MoveWorld(icon, Item->m_Icon->node().WorldPosition(), 0.5s);
  while (flight.IsActive() && Item->Tenancy() == tenancy) co_await NextFrame{};
  flight.Kill();
  if (Item->Tenancy() == tenancy) Item->SetLanded(true);
  icon->SetEnabled(false);
  icon->sprite = nullptr;
  m_FloatingPool.push_back(icon);
}

void Window_Bag::DeleteItem(const std::string& ItemName) {
  if (BagItem* slot = FindSlot(ItemName)) RemoveItem(*slot);
}

void Window_Bag::RemoveItem(BagItem& Item) {
  if (std::erase(m_ItemList, &Item) == 0) return;
  if (m_SelectedItem == &Item) UnSelect();
  Item.Clear();
  m_ItemPool.emplace_back(Item);
  FitSlots();
}

void Window_Bag::UseItem(bool Destroy) {
  if (Destroy && m_SelectedItem) RemoveItem(*m_SelectedItem);
  UnSelect();
}

void Window_Bag::UnSelect() {
  if (m_SelectedItem) m_SelectedItem->UnSelect();
  m_SelectedItem = nullptr;
}

void Window_Bag::Clear() {
  CloseBig();
  while (!m_ItemList.empty()) RemoveItem(*m_ItemList.back());
}

}  // namespace Brisel1
