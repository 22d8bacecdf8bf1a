#include "PuzzleFixture.h"

#include "game/water/BottleColorItem.h"

using puzzle_test::PuzzleFixture;
using Water::BottleItem;

namespace {

struct ClipCase {
  bool left;
  int outCount;
  int unitsBefore;
  const char* clip;
};

class ClipChoice : public ::testing::TestWithParam<ClipCase> {};

TEST_P(ClipChoice, NamesTheTiltForTheUnitsLeft) {
  const ClipCase& c = GetParam();
  EXPECT_EQ(BottleItem::ClipName(c.left, c.outCount, c.unitsBefore), c.clip);
}

INSTANTIATE_TEST_SUITE_P(Pours, ClipChoice,
                         ::testing::Values(ClipCase{true, 2, 4, "Bottle_Rot_L_1"},  // full, top band of 2
                                           ClipCase{false, 1, 1, "Bottle_Rot_R_3"},  // the last unit
                                           ClipCase{true, 1, 4, "Bottle_Rot_L_0"},
                                           ClipCase{false, 3, 3, "Bottle_Rot_R_3"}));

TEST(FlowAngle, LeftCountsUpAndRightCountsDownFrom360) {
  EXPECT_FALSE(BottleItem::PastFlowAngle(true, 39.f, 40.f));
  EXPECT_TRUE(BottleItem::PastFlowAngle(true, 40.f, 40.f));
  EXPECT_FALSE(BottleItem::PastFlowAngle(false, 0.f, 40.f));
  EXPECT_FALSE(BottleItem::PastFlowAngle(false, 330.f, 40.f));
  EXPECT_TRUE(BottleItem::PastFlowAngle(false, 320.f, 40.f));
}

TEST_F(PuzzleFixture, EveryTiltClipTurnsPastItsFlowAngleSoTheWaterMoves) {
  // Sources of 4, 3, 2 and 1 units pour their top band into empty bottles: rightwards over their
  // right lips, then, on a second board, leftwards over their left lips.
  for (bool rightwards : {true, false}) {
    std::vector<std::vector<int>> sources{{0, 1, 1, 1}, {2, 3, 3}, {4, 5}, {6}};
    std::vector<std::vector<int>> bottles;
    for (const auto& units : sources) {
      bottles.push_back(rightwards ? units : std::vector<int>{});
      bottles.push_back(rightwards ? std::vector<int>{} : units);
    }
    StartBoard(bottles);
    const int from = rightwards ? 0 : 1, to = rightwards ? 1 : 0;
    for (int pair = 0; pair < 4; ++pair) Pour(pair * 2 + from, pair * 2 + to);
    Settle();
    EXPECT_EQ(UnitsOf(to), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(UnitsOf(2 + to), (std::vector<int>{3, 3}));
    EXPECT_EQ(UnitsOf(4 + to), (std::vector<int>{5}));
    EXPECT_EQ(UnitsOf(6 + to), (std::vector<int>{6}));
    EXPECT_EQ(UnitsOf(from), (std::vector<int>{0}));
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(Bottle(i).bottleImgTr->LocalEulerAngles().z, 0.f, 1e-3) << "bottle " << i;
  }
}

TEST_F(PuzzleFixture, TappingTheFillingTargetHurriesThePourAndThenActsAsATap) {
  StartBoard({{1, 2}, {}, {3, 2}, {}});
  Pour(0, 1);
  // Once the water flows into the target, a tap on the target hurries both bottles.
  for (int i = 0; i < 300 && Board()->withdrawDatas.empty(); ++i) engine_.Frame();
  Tap(1);
  EXPECT_FLOAT_EQ(Bottle(0).speedUp, 2.f);
  EXPECT_FLOAT_EQ(Bottle(1).speedUp, 2.f);
  EXPECT_EQ(Board()->SelectedIndex(), -1);  // a bottle being filled is not taken as a source
  Settle();
  EXPECT_FLOAT_EQ(Bottle(0).speedUp, 1.f);
  EXPECT_FLOAT_EQ(Bottle(1).speedUp, 1.f);
  EXPECT_EQ(UnitsOf(1), (std::vector<int>{2}));
}

TEST_F(PuzzleFixture, APourTakesTravelTiltHoldAndReturnAtTheBottlesSpeeds) {
  StartBoard({{1, 2}, {}, {}});
  Pour(0, 1);
  const float speed = Bottle(0).speed;
  const int frames = FramesToIdle();
  const double expected = (1.0 + 1.0 + 0.35 + 1.0) / speed * 60;
  EXPECT_NEAR(frames, expected, 6);
}

TEST_F(PuzzleFixture, BandsAnimateToTheirNewLevelAndAnEmptiedBandGoes) {
  StartBoard({{1, 2}, {}, {}});
  Pour(0, 1);
  Settle();
  ASSERT_EQ(Bottle(0).bottleColorItems.size(), 1u);
  EXPECT_FLOAT_EQ(Bottle(0).bottleColorItems[0]->FillValue(), Water::BottleColorItem::FillFor(1));
  ASSERT_EQ(Bottle(1).bottleColorItems.size(), 1u);
  EXPECT_FLOAT_EQ(Bottle(1).bottleColorItems[0]->FillValue(), Water::BottleColorItem::FillFor(1));
  EXPECT_EQ(Bottle(0).colorsTr->ChildCount(), 1u);  // the emptied band destroyed itself
}

}  // namespace
