/*
 * Translates between the playtest tool's plain terms and the game's own managers, windows and
 * components. The queries read the live game at each call, and most of those about the bag or a
 * mission answer "no" or nothing when there is none. SourceOf and SlotOf return searches that are
 * run later and repeatedly, whereas StartMission, Give and the setters change the game directly,
 * without input events.
 */
#include "playtest/game.h"

#include <algorithm>

#include "engine/input/pointer.h"
#include "engine/scene/scene.h"
#include "game/bag/window_bag.h"
#include "game/boot/game_manager.h"
#include "game/data/game_data_manager.h"
#include "game/mission/mission_manager.h"
#include "game/operations/operation_base.h"
#include "game/ui/ui_root.h"
#include "game/windows/window_manager.h"
#include "game/windows/window_result.h"
#include "playtest/script.h"

namespace playtest::game {

using namespace Brisel1;

// The header repeats these counts as plain numbers so that it needs none of the game's headers; a
// change on the game's side stops the build here.
static_assert(kMissions == kMissionCount && kEndings == Endings::kCount);

namespace {

/// Null before the first mission.
Window_Bag* FindBag() { return WindowManager::Instance().GetWindow<Window_Bag>(WindowName::Window_Bag); }

}  // namespace

bool IsAtTitle() {
  // Asked from the first frame on, when the managers may not be there yet.
  return Scene::FindComponent<GameManager>() && WindowManager::Instance().IsShown(WindowName::Window_Start);
}

bool IsInputBlocked() { return UIRoot::Instance().m_LoadingBg->hitTarget; }

// Each window in the list, and the bag's settings panel, accounts for a stopped clock. FindBag is
// asked before Bag() because there may be no bag yet.
bool IsFrozen() {
  using enum WindowName;
  const WindowManager& windows = WindowManager::Instance();
  if (Time::Scale() > 0) return false;
  for (const WindowName stops : {Window_AlreadyBuyTip, Window_CW, Window_Pause}) {
    if (windows.IsShown(stops)) return false;
  }
  return !FindBag() || !Bag().SettingBG->IsActiveInHierarchy();
}

bool HasHoleAt(const Node& node, Vec2 point) {
  const Guide* guide = node.GetComponent<Guide>();
  return guide && guide->ChargeEventIn(point);
}

// These words are compared as text: CompareOutcome builds "fail 3" in the same form, and the
// monkey looks for "playing". A change of wording has to be made in all those places.
std::string Outcome() {
  switch (Window_Result::ShownOutcome()) {
    case Window_Result::Outcome::None: break;
    case Window_Result::Outcome::Success: return "success";
    case Window_Result::Outcome::Fail: return fmt::format("fail {}", Window_Result::ShownEnding());
    case Window_Result::Outcome::PassAll: return "passall";
  }
  return "playing";
}

Node* ShownResultWindow() {
  WindowManager& windows = WindowManager::Instance();
  return windows.IsShown(WindowName::Window_Result) ? &windows.GetWindow(WindowName::Window_Result)->node()
                                                    : nullptr;
}

std::optional<int> CurrentMission() {
  const MissionBase* mission = MissionManager::Instance().m_MissionNow;
  return mission ? std::optional(PlayPosition(mission->m_MissionName)) : std::nullopt;
}

void StartMission(int position) {
  // Nothing that pauses the game or covers it can be open when a player starts a mission.
  using enum WindowName;
  WindowManager& windows = WindowManager::Instance();
  for (const WindowName name : {Window_CW, Window_Store, Window_Pause, Window_AlreadyBuyTip, Window_Setting,
                                Window_Collect, Window_Result}) {
    if (windows.IsShown(name)) windows.CloseWindow(name);
  }
  // The bag window itself stays open; just its settings panel is closed.
  if (windows.IsShown(Window_Bag)) Bag().Btn_CloseSetting();
  // Positions count from 1 and the enumeration from 0, so position 1 becomes the enumerator of
  // value 0.
  GameManager::Instance().StartMission(static_cast<MissionName>(position - 1));
}

// The predicate keeps its own copy of the name, since `find` runs long after this call has
// returned. The description has to fit Player::Reach's message: for "key" it reads "there is no
// operation that gives key".
Target SourceOf(const std::string& item) {
  const auto gives = [item](const Node& node) {
    return std::ranges::any_of(node.components(), [&](const auto& component) {
      const auto* operation = dynamic_cast<const OperationBase*>(component.get());
      return operation && std::ranges::count(operation->m_GetItemNames, item) > 0;
    });
  };
  return {"operation that gives " + item, [gives] { return FindNodes(gives); }};
}

Target SlotOf(const std::string& item) {
  const auto holds = [item](const Node& node) {
    const auto* slot = node.GetComponent<BagItem>();
    return slot && slot->Holds(item);
  };
  return {item + " in the bag", [holds] { return FindNodes(holds); }};
}

// Takes the first node hit and climbs its parents, because a tap may land on a part inside a slot.
// Nodes further down the hit list are not tried, so something lying over the slot gives nothing. A
// slot without an item gives an empty name, which is not the same as no slot.
std::optional<std::string> ItemAt(Vec2 screenPoint) {
  const Nodes hits = HitTest(screenPoint);
  for (const Node* part = hits.empty() ? nullptr : hits.front(); part; part = part->parent()) {
    if (const auto* slot = part->GetComponent<BagItem>()) return slot->m_Info ? slot->m_Info->m_ItemName : "";
  }
  return std::nullopt;
}

bool HasItem(const std::string& item) { return FindBag() && Bag().ConatinsItem(item); }
bool IsSelected(const std::string& item) { return FindBag() && Bag().IsSelect(item); }

void Give(const std::string& item) {
  // Checked first, since the bag is used right below.
  if (!CurrentMission()) Fail("there is no bag outside a mission");
  if (!Bag().GetItem(GameDataManager::GetItemInfo(item), false)) Fail("there is no item {}", item);
}

bool HasFlag(const std::string& name) { return GameDataManager::GetOperation(name); }
void SetFlag(const std::string& name) { GameDataManager::SetOperation(name); }
bool HasSetting(const std::string& key) { return GameDataManager::GetSetttingData(key, false); }
std::string Collected(const std::string& key) { return GameDataManager::GetCollectData(key, ""); }
void SetLanguage(int language) { GameDataManager::SetLanguage(language); }

}  // namespace playtest::game
