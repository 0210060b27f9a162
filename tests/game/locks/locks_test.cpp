/*
 * Plays the eight kinds of lock in a running mission, first all of them through the same two
 * parameterised tests and then singly for the rules of each kind. A lock is placed or shown with
 * the LockTest helpers, worked by taps and drags, and judged by the flag Opened, the bag, and the
 * fields of the lock component. Tests that change fields before the opening use Place and tap Safe
 * themselves; the others use Show, which returns an open lock. Many checks depend on the exact
 * time waited, because locks animate.
 */
#include "game/data/game_data_manager.h"
#include "game/locks/code_pad.h"
#include "game/locks/cycling_locks.h"
#include "game/locks/jigsaw.h"
#include "game/locks/lock_test.h"
#include "game/locks/sliding_blocks.h"
#include "game/locks/tile_swap.h"

namespace Brisel1 {
namespace {

using testing::ElementsAre;

class EveryLock : public LockTest, public testing::WithParamInterface<std::string> {};

// The kind is used three times: as the name of the test, in the template name lock_<kind> and in
// the file name <kind>.steps. A new kind needs both of those files.
INSTANTIATE_TEST_SUITE_P(, EveryLock,
                         testing::Values("jigsaw", "bolts", "dials", "crates", "digits", "pictures", "tiles",
                                         "keypad"),
                         [](const auto& kind) { return kind.param; });

TEST_P(EveryLock, IsSolvedByHandOnAnyScreenAndThenCloses) {
  for (const Vec2 screen : {Vec2{360, 640}, Vec2{1080, 2400}}) {
    host.screenSize = screen;
    // Starting the mission again inside the loop clears the flag and the bag of the first pass, so
    // the second screen begins with a shut lock. The screens have the shapes 9:16 and 9:20.
    Play("mission 5\nexpect ready");
    LockBase& lock = Show(GetParam());
    Play("expect fits\nexpect no flag Opened");
    Solve(GetParam());
    Play("expect flag Opened");
    EXPECT_EQ(Contents(), "BagM1Item2 ");
    EXPECT_FALSE(lock.node().active());
    EXPECT_FALSE(Mission().node().FindDescendant("Safe")->active());
  }
}

TEST_F(LockTest, OpeningChangesBagAndImagesOnceAndCanCloseAtOnce) {
  Play("give BagM1Item1");
  LockBase& lock = Show("keypad");
  Image &shown = Prop<Image>("Shown"), &hidden = Prop<Image>("Hidden");
  // Shown starts transparent and deaf to taps, so the values checked below can only come from the
  // opening.
  shown.color.a = 0;
  shown.hitTarget = false;
  lock.m_Visiable = lock.m_RayCast = {shown};
  lock.m_InVisiable = lock.m_InRayCast = {hidden};
  lock.m_DeleteItemNames = {"BagM1Item1"};
  lock.m_CompleteClose = true;

  lock.LockOpen();
  // The second call must change nothing, or the bag would receive BagM1Item2 twice.
  lock.LockOpen();
  EXPECT_EQ(Contents(), "BagM1Item2 ");
  EXPECT_TRUE(shown.color.a == 1 && shown.hitTarget);
  EXPECT_TRUE(hidden.color.a == 0 && !hidden.hitTarget);
  EXPECT_FALSE(lock.m_Triggers[0]->hitTarget);
  EXPECT_FALSE(lock.node().active());
  EXPECT_THAT(host.speaker.effects, testing::IsSupersetOf({"effect_use", "effect_pickup", "effect_combi"}));
}

TEST_F(LockTest, TheSkipCostsGoldOnceAndIsOfferedOnlyWhileTheLockShowsShut) {
  // A skip costs 3, so with 2 gold the button leaves the lock shut.
  GameDataManager::SetGold(2);
  Show("dials");
  Play("tap LockClose");
  EXPECT_FALSE(Bag().m_SkipGo->active());
  Play("tap Safe\npress Btn_Skip\nexpect no flag Opened");

  Play("restart\nmission 5\nexpect ready");
  GameDataManager::SetGold(4);
  // The first run pays 3 of the 4 gold. In the second run the 1 gold left would not cover the
  // price, yet the lock opens and the purse stays at 1, because this skip has been paid for.
  for (int run = 0; run < 2; ++run) {
    Show("dials");
    Play("press Btn_Skip\nexpect flag Opened\nwait 0.1");
    EXPECT_EQ(GameDataManager::Gold(), 1);
    EXPECT_FALSE(Bag().m_SkipGo->active());
    Play("mission 5\nexpect ready");
  }

  // Leaving the mission while the lock still shows must withdraw the offer too, not just closing
  // or opening the lock.
  Show("dials");
  Play("mission 5");
  EXPECT_FALSE(Bag().m_SkipGo->active());
}

TEST_F(LockTest, AWrongCodeFlashesTheKeysAndStartsOver) {
  auto& pad = Show<LockClickBase>("keypad");
  Play("tap LockKey4\ntap LockKey2");
  EXPECT_TRUE(Part("LockLamp2").active());
  EXPECT_FALSE(Part("LockLamp3").active());
  // The third digit completes the code. It is wrong, so the lamps go out and the keys darken, and
  // the tap on key 4 during the flash is dropped, leaving m_MyKey empty.
  Play("tap LockKey7\nwait 0.05");
  EXPECT_LT(pad.m_Triggers[0]->color.r, 0.5f);
  EXPECT_FALSE(Part("LockLamp1").active());
  Tap(Part("LockKey4"));
  EXPECT_EQ(pad.m_MyKey, "");

  Play("wait 0.4\nexpect no flag Opened");
  EXPECT_EQ(pad.m_Triggers[0]->color, kWhite);
  Solve("keypad");
  Play("expect flag Opened");
}

TEST_F(LockTest, ABoltWrapsRoundAndCountsATapOnceHoweverOftenItIsInitialised) {
  auto& bolts = Place<LockMoveBase>("bolts");
  // Were each Init to add another tap handler, one tap would move the bolt by several steps
  // instead of the one step of 70 expected below.
  bolts.Init({});
  bolts.Init({});
  Play("tap Safe\nwait 0.6");
  const Vec2 rest = Part("LockBolt1").position;
  Play("tap LockBolt1\nwait 0.2");
  EXPECT_EQ(Part("LockBolt1").position, (rest + Vec2{0, 70}));
  // With the tap above these make four, which bring the bolt back to where it began.
  Play("tap LockBolt1\ntap LockBolt1\ntap LockBolt1\nwait 0.2\nexpect no flag Opened");
  EXPECT_EQ(Part("LockBolt1").position, rest);
}

TEST_F(LockTest, ADialTurnsByWholeDegreesFromItsPresetEvenUnderHastyTaps) {
  auto& dials = Place<LockRotateBase>("dials");
  // Seven positions count from 0 to 6, so two taps take the preset 5 to 6 and then to 0. A seventh
  // of 360 degrees cut to whole degrees is 51, and seven such steps make 357, which is why the
  // dial ends 3 degrees short of a full turn. The second tap comes before the first turn has ended
  // and must still count in full.
  dials.m_MaxKey = 7;
  dials.m_MyKey = {5, 0, 0};
  Play("tap Safe\nwait 0.6");
  for (int tap = 0; tap < 2; ++tap) Tap(Part("LockDial1"));
  Wait(0.2s);
  EXPECT_THAT(dials.m_MyKey, ElementsAre(0, 0, 0));
  EXPECT_NEAR(std::remainder(Part("LockDial1").rotation + 357, 360), 0, 0.01);
}

TEST_F(LockTest, TheDigitsOpenOnlyWhenTheLastOneHasRolledIn) {
  auto& digits = Show<LockSliderText>("digits");
  // With this key one tap on the second wheel is enough, and the lock must still wait for that
  // wheel to finish rolling.
  digits.m_Key = {0, 1, 0};
  Tap(Part("LockWheel2"));
  EXPECT_FALSE(digits.m_LockOpend);
  Wait(0.15s);
  EXPECT_TRUE(digits.m_LockOpend);
  EXPECT_EQ(digits.m_ContentTrans[1]->position.y, 90);
}

TEST_F(LockTest, PicturesCycleAndCanBeReset) {
  auto& chest = Show<LockSpriteBase>("pictures");
  // Five taps go round the cycle and one step on, so they end on the same picture as a single tap.
  for (int tap = 0; tap < 5; ++tap) Play("tap LockFlag2");
  EXPECT_EQ(chest.m_Triggers[1]->sprite, chest.m_Sprites[1]);
  chest.LockReset();
  EXPECT_EQ(chest.m_Triggers[1]->sprite, chest.m_Sprites[0]);
  Solve("pictures");
  Play("expect flag Opened");
}

TEST_F(LockTest, OnlyNeighbouringTilesSwapUnlessTheLimitIsOff) {
  auto& locker = Show<LockSwapSprite>("tiles");
  // Tiles 1 and 3 are not neighbours, so instead of swapping, the selection passes to tile 3,
  // which turns grey. Tapping it again drops the selection, and the order stays 2, 0, 4, 1, 3.
  Play("tap LockTile1\ntap LockTile3");
  EXPECT_EQ(locker.m_Triggers[0]->color, kWhite);
  EXPECT_EQ(locker.m_Triggers[2]->color.r, 0.5f);
  Play("tap LockTile3");
  EXPECT_EQ(locker.m_Triggers[2]->color, kWhite);
  EXPECT_THAT(locker.m_MyKey, ElementsAre(2, 0, 4, 1, 3));

  locker.m_LimitNear = false;
  // Swapping the first and last of 2, 0, 4, 1, 3 gives 3, 0, 4, 1, 2, which is the solution added
  // here.
  locker.m_Key.push_back("30412");
  Play("tap LockTile1\ntap LockTile5\nexpect flag Opened");
  EXPECT_EQ(locker.m_Triggers[0]->sprite, locker.m_Sprites[3]);
}

TEST_F(LockTest, AJigsawPieceFollowsThePointerWithinBoundsAndSnapsOnlyNearItsPlace) {
  auto& jigsaw = Show<LockJigsawBase>("jigsaw");
  Node& piece = Part("LockPiece5");
  const Vec2 place = piece.GetComponent<LockJigsawDragItem>()->m_TargetPos;
  const auto dropAt = [&](Vec2 spot) {
    Drag(piece.WorldPosition(), piece.parent()->ToWorld()(spot));
    Wait(0.3s);
  };
  dropAt({-300, -300});
  EXPECT_EQ(piece.position, (Vec2{-205, -205}));
  dropAt(place + Vec2{45, 0});
  EXPECT_NEAR((piece.position - place).Length(), 45, 0.1);
  EXPECT_TRUE(jigsaw.m_Triggers[4]->hitTarget);
  // The snap is judged on each axis by itself: 35 on both axes snaps although the straight
  // distance is about 49.5, while 45 on one axis did not.
  dropAt(place + Vec2{-35, 35});
  EXPECT_EQ(piece.position, place);
  EXPECT_FALSE(jigsaw.m_Triggers[4]->hitTarget);
  EXPECT_FALSE(jigsaw.m_LockOpend);
}

TEST_F(LockTest, ABlockGoesOnToTheNextCellButNeverIntoAnotherOrOffTheBoard) {
  host.screenSize = {1080, 1920};  // here the pointer can drag by less than ten units
  Frames(2);
  auto& yard = Show<LockKlotskiBase>("crates");
  // Returns how far the block went in cells of 80 units, whatever distance the pointer covered.
  const auto moves = [&](const std::string& name, Vec2 by) {
    Node& block = Part(name);
    const Vec2 before = block.position;
    Drag(block.WorldPosition(), block.parent()->ToWorld()(before + by));
    return (block.position - before) / 80;
  };
  EXPECT_EQ(moves("LockPlank", {300, 0}), (Vec2{0, 0}));
  EXPECT_EQ(moves("LockCrate5", {-9, 0}), (Vec2{0, 0}));
  // A drag of 90 is a little more than one cell and carries the block on to the second; the 60
  // upwards are ignored. The next drag, of 150, gets one cell because the way ends there.
  EXPECT_EQ(moves("LockCrate5", {-90, 60}), (Vec2{-2, 0}));
  EXPECT_EQ(moves("LockCrate5", {-150, 0}), (Vec2{-1, 0}));
  EXPECT_EQ(moves("LockCrate6", {0, -70}), (Vec2{0, 0}));
  EXPECT_EQ(moves("LockCrate7", {0, 400}), (Vec2{0, 4}));

  // A square block stands in the way with all four of its cells.
  Part("LockCrate2").GetComponent<LockKlotskiDragItem>()->m_SizeX = 2;
  auto& other = *Part("LockCrate3").GetComponent<LockKlotskiDragItem>();
  other.m_PosY = 2;
  other.m_SizeY = 1;
  other.m_MoveType = 0;
  EXPECT_EQ(moves("LockCrate3", {-70, 0}), (Vec2{0, 0}));
  EXPECT_FALSE(yard.m_LockOpend);
}

TEST_P(EveryLock, OpensAsTheLockOfABagItemAndUsesThatItemUp) {
  Play("give BagM1Item1");
  LockBase& lock = Place(GetParam());
  // Init names the bag item this lock belongs to, and m_IsDelete makes the opening consume it, so
  // the bag ends with the reward alone.
  lock.Init({"BagM1Item1"});
  lock.m_IsDelete = true;
  Play("tap Safe\nwait 0.6");
  Solve(GetParam());
  Play("expect flag Opened");
  EXPECT_EQ(Contents(), "BagM1Item2 ");
}

}  // namespace
}  // namespace Brisel1
