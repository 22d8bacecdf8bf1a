#include "PuzzleFixture.h"

#include "engine/anim/ClipLibrary.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/water/BottleColorItem.h"

#include <algorithm>
#include <map>
#include <string>

using puzzle_test::PuzzleFixture;
using Water::BottleItem;

namespace {

// The flow angles of each bottle look: rotValues[i] is the tilt at which 4 - i units reach the
// mouth.
std::map<std::string, std::vector<float>> FlowAngles(engine::Engine& engine) {
  std::map<std::string, std::vector<float>> looks;
  for (const char* look : {"Bottle_Tube", "Bottle_Flask", "Bottle_Vial"}) {
    auto bottle = engine.Templates().Find(look);
    if (!bottle) continue;
    looks[look] = bottle->Instantiate().GetComponentInChildren<BottleItem>(true)->rotValues;
  }
  return looks;
}

// The tilt at which `units` units of water reach the mouth; none left means past level.
float TiltFor(const std::vector<float>& flowAngles, int units) {
  return units == 0 ? 90.f : flowAngles.at(static_cast<std::size_t>(4 - units));
}

TEST_F(PuzzleFixture, EveryPourTiltsPastItsFlowAngleInTimeAndStopsWhereTheUnitsLeftBehindReachTheMouth) {
  const auto looks = FlowAngles(engine_);
  ASSERT_EQ(looks.size(), 3u);
  for (const auto& [look, flowAngles] : looks) {
    ASSERT_EQ(flowAngles.size(), 4u) << look;
    for (bool left : {true, false})
      for (int before = 1; before <= 4; ++before)
        for (int out = 1; out <= before; ++out) {
          const std::string name = BottleItem::ClipName(left, out, before);
          const std::string pour = look + (left ? " leftwards, " : " rightwards, ") + std::to_string(out) + " of " +
                                   std::to_string(before) + " units: " + name;
          auto clip = engine::anim::ClipLibrary::Instance().Find(name);
          ASSERT_TRUE(clip) << pour;
          const engine::anim::ClipTrack& track = clip->Tracks().at(0);
          const float side = left ? 1.f : -1.f;
          float deepest = 0;
          for (const auto& key : track.keys) deepest = std::max(deepest, side * key.value);
          const int after = before - out;
          // Deep enough that the poured units leave, not so deep that one more would.
          EXPECT_GE(deepest, TiltFor(flowAngles, after)) << pour;
          if (after > 0) {
            EXPECT_LT(deepest, TiltFor(flowAngles, after - 1)) << pour;
          }
          // The water starts to flow while the bottle still tilts (the first second of the clip).
          float flowsAt = -1;
          for (float t = 0; t <= 1.f && flowsAt < 0; t += 0.01f)
            if (side * track.Sample(t) >= TiltFor(flowAngles, before)) flowsAt = t;
          EXPECT_GE(flowsAt, 0.f) << pour;
        }
  }
}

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
