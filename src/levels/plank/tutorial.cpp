#include <utility>

#include "engine/app/screen.h"
#include "engine/reflect/declare.h"
#include "game/bag/window_bag.h"
#include "game/data/game_data_manager.h"
#include "game/text/language_manager.h"
#include "game/ui/ui_root.h"
#include "levels/common/level.h"

namespace Brisel1 {

/// Position 1. The guide leads to the order, to its slot and to the courier.
class Mission16 : public Level {
 public:
  // If the order were taken before the guide is up, its first step could never be done.
  void Open() override {
    Level::Open();
    BlockInput();
  }

  void Start() override {
    After(*this, 0s, [this] {
      FreeInput();
      Guide01();
    });
  }

  // The bag moves when the window changes its shape. A hole left behind would shut the player in.
  void LateUpdate() override {
    const bool resized = std::exchange(screen_, ScreenSize()) != ScreenSize();
    if (resized && UIRoot::Instance().m_Guide->m_OperationName == "Guide02") Guide02();
  }

  void Btn_Man() {
    if (!HandOver("BagM1Item2")) return;
    Play(effect_ManSucces);
    WalkOut({460, -86}, 3s);
  }

 private:
  static void Point(Vec2 target, float radius, const char* name, int caption, Action next) {
    UIRoot::Instance().m_Guide->InitClick(target, radius, name, std::move(next), Guide::Type::Click,
                                          GetText(caption));
  }

  void Guide01() {
    Point({170, Bag().BagBg->LocalRect().min.y + 160}, 50, "Guide01", 180, [this] { Guide02(); });
  }

  // Around the order's slot, the first of the bag. The hole's centre lies its radius left of the point given.
  void Guide02() {
    constexpr float kRadius = 40;
    const auto& slots = Bag().m_ItemList;
    const Node& slot = slots.empty() ? Bag().Shelf->node() : slots.front()->node();
    const Vec2 centre = UIRoot::Instance().m_Guide->node().WorldToLocal(slot.WorldPosition());
    Point({centre.x + kRadius, centre.y}, kRadius, "Guide02", 181, [this] { Guide03(); });
  }

  void Guide03() {
    Point({-120, Man->node().LocalPosition().y + 50}, 70, "Guide03", 182,
          [] { GameDataManager::SaveSetting("HasGuide", "1"); });
  }

  void ShowSuccess() override {
    Level::ShowSuccess();
    GameDataManager::MarkSetting("Mission1Finsh");
  }

  Vec2 screen_;
};

COMPONENT(Mission16, Level) { HANDLERS(Btn_Man); }

}  // namespace Brisel1
