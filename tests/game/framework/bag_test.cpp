/*
 * Checks the item bar: selecting, combining, splitting and deleting items, the places the slots
 * take, and the panels and pop-ups tied to them. Items enter either directly through the bag or
 * through script commands, and taps go to real slots on the screen. Most results are read from
 * Contents, which lists the items in bar order with a star before the selected one. The bag is
 * shared by all steps of a test, so tests that need an empty one call Clear.
 */
#include <functional>

#include "in_mission.h"

namespace Brisel1 {
namespace {

class BagTest : public InMission {
 protected:
  static BagItem& Add(const std::string& name, ItemType type = ItemType::Normal, bool floating = false) {
    return *Bag().GetItem(ItemInfo{name, type}, floating);
  }
  void TapSlot(int index) {
    // Frames run first so that the layout has placed the slot before the tap aims at it.
    Frames();
    Tap(Bag().m_ItemList.at(index));
  }
};

TEST_F(BagTest, TapsMoveTheSelectionAndDeletingTakesTheEarlierOfTwo) {
  for (const char* name : {"a", "b", "a"}) Add(name);
  TapSlot(1);
  TapSlot(0);
  EXPECT_EQ(Contents(), "*a b a ");
  // Of the two items named a, the first one goes, and the selection goes with it, so the a that
  // remains is not selected. Deleting an absent name does nothing.
  Bag().DeleteItem("a");
  Bag().DeleteItem("absent");
  EXPECT_FALSE(Bag().IsSelect("a"));
  EXPECT_EQ(Add("c").m_Icon->node().scale.x, 1);  // the freed slot, without its mark
  // The first tap selects the slot and the second deselects it, so no star is left.
  TapSlot(2);
  TapSlot(2);
  EXPECT_EQ(Contents(), "b a c ");
}

TEST_F(BagTest, TwoItemsCombineInEitherOrderAndAKeptOneIsNoLongerSelected) {
  // The flags say whether a part is used up: the tool is kept and the wood is consumed.
  Bag().m_CombiInfos = {{"tool", false, "wood", true, {"BagM1Item1"}}};
  for (const char* name : {"tool", "wood", "wood", "other"}) Add(name, ItemType::Combi);
  // No recipe joins other and tool, so the second tap only moves the selection to the tool.
  for (const int slot : {3, 0}) TapSlot(slot);
  EXPECT_EQ(Contents(), "*tool wood wood other ");
  TapSlot(1);
  EXPECT_EQ(Contents(), "tool wood other BagM1Item1 ");
  // Now the wood is selected first and the tool tapped second, and the same recipe must apply.
  for (const int slot : {1, 0}) TapSlot(slot);
  EXPECT_EQ(Contents(), "tool other BagM1Item1 BagM1Item1 ");
}

TEST_F(BagTest, TheBigViewSplitsASplitItemButNotATip) {
  // Both items have a split entry, so it is the item's type that keeps the tip whole.
  Bag().m_SplitInfos = {{.m_Part1Name = "note", .m_CombiName = {"BagM1Item1"}},
                        {.m_Part1Name = "box", .m_CombiName = {"BagM1Item1", "BagM1Item2"}}};
  Add("note", ItemType::Tip);
  Add("box", ItemType::Split);
  Play("select note\ntap CSIcon");
  EXPECT_EQ(Contents(), "*note box ");
  Play("select box\ntap CSIcon\nexpect hidden CSBg");
  EXPECT_EQ(Contents(), "note BagM1Item1 BagM1Item2 ");
}

TEST_F(BagTest, AFlightLeavesAloneASlotThatWasReusedMeanwhile) {
  const BagItem& slot = Add("first", ItemType::Normal, true);
  Wait(0.3s);
  Bag().Clear();
  // Clear gives the slot object back and the next item gets the same one, so anything left over
  // from the old flight would act on the new item.
  EXPECT_EQ(&Add("still"), &slot);
  EXPECT_TRUE(slot.m_Icon->enabled() && slot.m_Trigger->enabled());

  Bag().Clear();
  // This flight starts 0.3 s after the first one did. The icon must stay hidden until this flight
  // lands, not until the older one would have.
  Add("flying", ItemType::Normal, true);
  Wait(0.3s);  // the first flight would have landed by now
  EXPECT_FALSE(slot.m_Icon->enabled());
  Wait(0.3s);
  TapSlot(0);
  EXPECT_EQ(Contents(), "*flying ");
}

// After an item comes or goes, the items take the first places of the bar in their order: none of those
// before a used item moves, and those after it close the gap, whether the slots fit across, shrink or scroll.
// The view moves only to show a picked-up item, or to show no empty bar past the last item.
TEST_F(BagTest, UsingAnItemMovesNoneOfThoseBeforeIt) {
  // Kept means no shift at all, AtEnd puts the last item against the bar's right edge, and
  // FromLeft puts the first one against its left edge.
  enum class View { Kept, AtEnd, FromLeft };
  // Returns the world bounds of the slots in bar order, after frames have let the layout settle.
  const auto places = [this] {
    Frames();
    std::vector<Rect> found;
    for (const Ref<BagItem>& slot : Bag().m_ItemList) found.push_back(slot->node().WorldBounds());
    return found;
  };
  // Returns a closure, so the taps happen when the case runs and its items exist, not while the
  // table is built.
  const auto combine = [this](int selected, int tapped) {
    return [=, this] {
      TapSlot(selected);
      TapSlot(tapped);
    };
  };
  // Items are named by their index. Each recipe uses up both of its parts, so a combination
  // shortens the bar by one: two items go and one comes.
  Bag().m_CombiInfos = {{"1", true, "3", true, {"BagM1Item1"}},
                        {"5", true, "7", true, {"BagM1Item1"}},
                        {"9", true, "11", true, {"BagM1Item1"}}};
  Bag().m_SplitInfos = {{.m_Part1Name = "2", .m_CombiName = {"BagM1Item1", "BagM1Item2"}}};
  struct Case {
    int items;
    float scroll;  // where the view starts, 1 being where picking the items up left it
    std::function<void()> use;
    View view = View::Kept;
  };
  const Case cases[] = {
      {3, 1, [] { Bag().DeleteItem("0"); }},
      {3, 1, [] { Bag().DeleteItem("1"); }},
      {3, 1, [] { Bag().DeleteItem("2"); }},
      {3, 1, [] { Add("3"); }},
      {6, 1, [] { Bag().DeleteItem("2"); }},
      {13, 0, combine(3, 1)},
      {13, 0.5f, combine(7, 5)},
      {13, 1, combine(9, 11), View::AtEnd},
      {13, 0, [this] { Play("select 2\ntap CSIcon"); }},
      {13, 0, [] { Add("new"); }, View::AtEnd},
      {13, 0.5f, [] { Bag().DeleteItem("6"); }},
      {12, 1, [] { Bag().DeleteItem("10"); }, View::AtEnd},
      {8, 1,
       [] {
         for (const char* name : {"0", "1", "2"}) Bag().DeleteItem(name);
       },
       View::FromLeft},
      {5, 1, combine(1, 3)},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << each.items << " items from " << each.scroll);
    Bag().Clear();
    for (int i = 0; i < each.items; ++i) Add(std::to_string(i), i == 2 ? ItemType::Split : ItemType::Combi);
    Bag().Shelf->SetNormalizedPosition(each.scroll);
    const std::vector<Rect> before = places();
    each.use();
    const std::vector<Rect> now = places();
    // The first place gives the movement of the whole view, and the loop then asks each other
    // place to have moved by just as much.
    const float shift = now[0].min.x - before[0].min.x;
    // Places are compared, not items: after item 0 is deleted, item 1 must stand where item 0
    // stood. Only places present both before and after can be compared.
    for (std::size_t i = 0; i < std::min(now.size(), before.size()); ++i) {
      EXPECT_NEAR(now[i].min.x, before[i].min.x + shift, 0.01) << "item " << i;
      EXPECT_NEAR(now[i].min.y, before[i].min.y, 0.01) << "item " << i;
    }
    const Rect bar = Bag().Shelf->node().WorldBounds();
    switch (each.view) {
      case View::Kept: EXPECT_NEAR(shift, 0, 0.01); break;
      case View::AtEnd: EXPECT_NEAR(now.back().max.x, bar.max.x, 0.5); break;
      case View::FromLeft: EXPECT_NEAR(now.front().min.x, bar.min.x, 0.5); break;
    }
  }
  // The last case combined 1 and 3 out of five items, which shows that the taps really reached the
  // recipe and did not merely leave the bar as it was.
  EXPECT_EQ(Contents(), "0 2 4 BagM1Item1 ");
}

TEST_F(BagTest, MoreItemsThanFitAcrossCanAllBeReached) {
  for (int i = 0; i < 12; ++i) Add(std::to_string(i));
  Play("select 11\ndrag Shelf 200 0\ndrag Shelf 200 0\nselect 0");
  EXPECT_TRUE(Bag().IsSelect("0"));
  // The product is 72, the least width a slot may shrink to; beyond that the bar has to scroll.
  EXPECT_GE(Bag().m_SelectedItem->node().WorldBounds().Size().x, 64 * 720 / 640);
}

TEST_F(BagTest, ASkipCostsItsPriceOrOffersTheShop) {
  int skips = 0;
  Bag().ShowSkip(3, "SkipTest", [&] { ++skips; });
  // Two gold do not cover the price of 3, so the press leads to an offer that can be cancelled,
  // and neither gold nor the callback is touched.
  Play("pref Gold 2\nexpect text SkipBg X3\npress Btn_Skip\npress Btn_CWCancel\nexpect pref Gold 2");
  // With 4 gold the skip goes through and leaves 1. Once SkipTest is 1, the next skip shows no
  // price and costs nothing.
  Play("pref Gold 4\npress Btn_Skip\nexpect pref Gold 1\nexpect hidden SkipGo\npref SkipTest 1");
  Bag().ShowSkip(3, "SkipTest", [&] { ++skips; });
  Play("expect hidden SkipBg\npress Btn_Skip\nexpect pref Gold 1");
  EXPECT_EQ(skips, 2);
}

TEST_F(BagTest, TheSettingsPanelPausesAndItsCountComesBackBelowAThousand) {
  // At 1000 gold the count is hidden while the panel is open; at 999 it shows again.
  Play(
      "pref Gold 1000\npress Btn_Setting\nexpect hidden Purse/Gold\npress Btn_Sound\npress Btn_CloseSetting");
  Play("pref Gold 999\npress Btn_Setting\nexpect text Purse 999\nexpect pref Sound 0");
  EXPECT_EQ(Time::Scale(), 0);
  // The panel has stopped time, so a restart from within it must set the scale back to 1.
  Play("press Btn_Restart\nexpect ready");
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(BagTest, AnItemsPopUpFollowsItsSelectionAndOutlastsTheMission) {
  Play("give BagM15Item3\nselect BagM15Item3\nexpect shown YellowButton");
  // The reference is kept across the mission change below, so the last check shows that the same
  // pop-up node is still alive and opens again.
  const Ref<Node> phone = UIRoot::Instance().m_PopPanel->FindDescendant("BagM15Item3");
  TapSlot(0);
  EXPECT_FALSE(phone->active());
  Play("select BagM15Item3\npress Btn_ClosePop");
  // Closing the pop-up also ends the selection, so no star is left.
  EXPECT_EQ(Contents(), "BagM15Item3 ");

  Play("select BagM15Item3\nmission 5\nexpect ready");
  EXPECT_FALSE(phone->active());
  Play("give BagM15Item3\nselect BagM15Item3");
  EXPECT_TRUE(phone->active());
}

TEST_F(BagTest, APopUpThatUsesItsItemUpGoesWithIt) {
  Play("give BagM15Item3\ngive BagM1Item1\nselect BagM15Item3");
  const Ref<Node> phone = UIRoot::Instance().m_PopPanel->FindDescendant("BagM15Item3");
  // With this set, deselecting the item destroys the pop-up and removes the item from the bag. The
  // reference then tests false.
  phone->GetComponent<BagPopBase>()->m_IsDelete = true;
  TapSlot(0);
  EXPECT_FALSE(phone);
  EXPECT_EQ(Contents(), "BagM1Item1 ");
  // The same item given again must get a fresh pop-up.
  Play("pick BagM1Item2\ngive BagM15Item3\nselect BagM15Item3\nexpect shown YellowButton");
}

}  // namespace
}  // namespace Brisel1
