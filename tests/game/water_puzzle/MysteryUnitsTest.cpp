// Mystery levels on the board: hidden units show face down until they become the top of their
// bottle or leave it in a pour, turn over in a quarter of a second, and stay seen through undo;
// the pour rules take no notice of them.
#include "PuzzleFixture.h"

#include "engine/render/SpriteRenderer.h"
#include "game/water/MysteryUnits.h"

namespace {

using Water::MysteryUnits;

class MysteryUnitsTest : public puzzle_test::PuzzleFixture {
 protected:
  void Begin(std::vector<Water::LevelBottle> bottles) {
    Water::LevelMgr::Instance().allLevelDatas = {Water::Level{1, std::move(bottles)}};
    engine_.Scenes().LoadScene("Game");
    engine_.Frames(2);
    ASSERT_NE(Board(), nullptr);
  }
  const MysteryUnits& Mystery() { return *Board()->GetNode().GetComponent<MysteryUnits>(); }
  std::vector<int> Hidden() {
    std::vector<int> hidden;
    for (std::size_t i = 0; i < Board()->bottleItems.size(); ++i) hidden.push_back(Mystery().HiddenOf(static_cast<int>(i)));
    return hidden;
  }
  // The dark faces drawn in bottle i, and how many of them are fully face down.
  std::pair<int, int> Covers(int i) {
    int covers = 0, down = 0;
    for (auto* sprite : Bottle(i).colorsTr->GetComponentsInChildren<engine::render::SpriteRenderer>(false)) {
      if (sprite->color != MysteryUnits::kCover) continue;
      ++covers;
      down += sprite->GetNode().LocalScale().y == 1.f;
    }
    return {covers, down};
  }
};

TEST_F(MysteryUnitsTest, AHiddenUnitTurnsOverOnTopAndStaysSeenThroughUndo) {
  Begin({{{0, 1, 1, 2}, 2}, {{2, 2, 2}}, {{1, 0, 0, 0}, 1}, {{}}});
  EXPECT_EQ(Hidden(), (std::vector<int>{2, 0, 1, 0}));
  EXPECT_EQ(Covers(0), (std::pair{2, 2}));

  // The 2 on top goes: the 1 beneath shows, the 1 at the bottom of that band stays hidden.
  Pour(0, 1);
  Settle();
  EXPECT_EQ(UnitsOf(0), (std::vector<int>{0, 1, 1}));
  EXPECT_EQ(Hidden()[0], 2) << "a hidden unit under a seen one of its colour stays hidden";
  // The band of two 1s, one of them hidden, pours whole: the hidden one turns over as it leaves,
  // and the 0 left alone on top turns over too.
  Pour(0, 3);
  engine_.Frames(1);
  for (int i = 0; i < 600 && Hidden()[0] != 0; ++i) engine_.Frame();
  EXPECT_EQ(Hidden()[0], 0);
  EXPECT_EQ(Covers(0).second, 0) << "both are turning over";
  Settle();
  EXPECT_EQ(UnitsOf(3), (std::vector<int>{1, 1}));
  EXPECT_EQ(Covers(0).first, 0) << "turned over within a quarter of a second";

  Board()->Withdraw();
  Board()->Withdraw();
  engine_.Frames(2);
  EXPECT_EQ(UnitsOf(0), (std::vector<int>{0, 1, 1, 2}));
  EXPECT_EQ(Hidden()[0], 0) << "seen stays seen";
  EXPECT_EQ(Covers(0).first, 0);
  EXPECT_EQ(Hidden()[2], 1) << "the other bottle kept its secret";
}

TEST_F(MysteryUnitsTest, TheTopUnitAlwaysShowsAndAnAddedBottleHidesNothing) {
  Begin({{{0, 0, 0, 1}, 9}, {{1, 1, 1, 0}, -2}, {{}, 1}});
  EXPECT_EQ(Hidden(), (std::vector<int>{3, 0, 0}));
  Board()->AddBottle();
  engine_.Frames(1);
  EXPECT_EQ(Mystery().HiddenOf(3), 0);
  EXPECT_EQ(Mystery().HiddenOf(-1), 0);
}

TEST_F(MysteryUnitsTest, PoursTakeHiddenUnitsAsTheRulesSay) {
  // The top band is three 2s, two of them hidden: a pour into an empty bottle takes all three.
  Begin({{{1, 2, 2, 2}, 3}, {{}}, {{1, 1, 1}}});
  EXPECT_EQ(Hidden()[0], 3);
  Pour(0, 1);
  Settle();
  EXPECT_EQ(UnitsOf(1), (std::vector<int>{2, 2, 2}));
  EXPECT_EQ(UnitsOf(0), (std::vector<int>{1}));
  EXPECT_EQ(Hidden()[0], 0);
}

}  // namespace
