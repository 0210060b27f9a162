#pragma once

#include <string>

#include "core/namespaces.h"
#include "engine/assets/asset_fwd.h"

namespace Brisel1 {

/// What a tap on the item in the bag does besides selecting it.
enum class ItemType {
  Normal,
  BagPop,  ///< opens the pop-up template named like the item
  Tip,     ///< shows its picture large
  Combi,   ///< combines with the selected item, if a recipe names both
  Split,   ///< shows its picture large, where a tap takes it apart
};

struct ItemInfo {
  std::string m_ItemName;
  ItemType m_ItemType = ItemType::Normal;
  SpritePtr m_Sprite;
};

}  // namespace Brisel1
