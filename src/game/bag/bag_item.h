#pragma once

#include <optional>

#include "engine/ui/image.h"
#include "engine/ui/outline.h"
#include "game/data/item_info.h"

namespace Brisel1 {

class Window_Bag;

/// One slot of the bag.
class BagItem : public Component {
 public:
  Ref<Image> m_Trigger, m_Icon;
  Ref<Node> Highlight;
  std::optional<ItemInfo> m_Info;  ///< nothing in a free slot

  void Init(Window_Bag& bag);
  void Refresh(ItemInfo info);
  void Clear();
  void Select() { Mark(true); }
  void UnSelect() { Mark(false); }
  /// While its item is still in the air, a slot looks empty and takes no taps.
  void SetLanded(bool landed);
  bool Holds(const std::string& itemName) const { return m_Info && m_Info->m_ItemName == itemName; }
  /// Changes whenever the slot is emptied, so that a flight can tell whether its slot is still its own.
  int Tenancy() const { return tenancy_; }

  void Btn_ItemClick();

 private:
  void Mark(bool selected);

  Window_Bag* m_Bag = nullptr;
  Ref<Outline> m_OutLine;
  int tenancy_ = 0;
};

}  // namespace Brisel1
