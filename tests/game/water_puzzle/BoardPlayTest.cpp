#include "PuzzleFixture.h"

#include "engine/render/TextureLibrary.h"
#include "game/core/DeveloperPanel.h"
#include "game/core/GamePrefs.h"
#include "game/water/BoardLayout.h"

using puzzle_test::PuzzleFixture;
using Units = std::vector<int>;

TEST_F(PuzzleFixture, AThreeUnitBandIntoABottleHoldingTwoMovesTwo) {
  StartBoard({{1, 0, 0, 0}, {2, 0}, {}});
  Pour(0, 1);
  Settle();
  EXPECT_EQ(UnitsOf(0), (Units{1, 0}));
  EXPECT_EQ(UnitsOf(1), (Units{2, 0, 0, 0}));
  EXPECT_TRUE(Board()->PD_IsIdle());
}

TEST_F(PuzzleFixture, ATapOnAMismatchingTargetPutsTheSourceBack) {
  StartBoard({{1, 0}, {2, 3}, {}});
  Tap(0);
  EXPECT_EQ(Board()->SelectedIndex(), 0);
  Tap(1);
  EXPECT_EQ(Board()->SelectedIndex(), -1);
  Settle();
  EXPECT_EQ(UnitsOf(0), (Units{1, 0}));
  EXPECT_EQ(UnitsOf(1), (Units{2, 3}));
  EXPECT_EQ(Bottle(0).GetNode().WorldPosition(), Bottle(0).defPos);
}

TEST_F(PuzzleFixture, ATapOnAPouringBottleKeepsTheSourceLifted) {
  StartBoard({{1, 2}, {}, {3, 2}, {}});
  Pour(0, 1);
  Tap(2);
  Tap(0);  // still pouring
  EXPECT_EQ(Board()->SelectedIndex(), 2);
  Settle();
  Tap(3);
  Settle();
  EXPECT_EQ(UnitsOf(3), (Units{2}));
}

TEST_F(PuzzleFixture, FirstTapSelectsNothingOnAFinishedOrEmptyBottle) {
  StartBoard({{4, 4, 4, 4}, {}, {1, 2}});
  Tap(0);
  EXPECT_EQ(Board()->SelectedIndex(), -1);
  Tap(1);
  EXPECT_EQ(Board()->SelectedIndex(), -1);
  Tap(2);
  EXPECT_EQ(Board()->SelectedIndex(), 2);
  Tap(2);
  EXPECT_EQ(Board()->SelectedIndex(), -1);
}

TEST_F(PuzzleFixture, TwoSourcesIntoOneTargetPourOneAfterTheOther) {
  StartBoard({{1, 5}, {2, 5}, {}});
  Pour(0, 2);
  Pour(1, 2);
  // Both reserved room at once: the target counts two promised units of colour 5.
  EXPECT_EQ(Bottle(2).curAllCount, 2);
  EXPECT_EQ(Bottle(2).outBottles.size(), 2u);
  // The second waits over the target until the first has tilted and held.
  bool secondStartedEarly = false;
  for (int i = 0; i < 600 && !Board()->PD_IsIdle(); ++i) {
    engine_.Frame();
    if (Bottle(0).IsBeIn() || Bottle(2).outBottles.empty()) continue;
    if (Bottle(2).outBottles.front() == &Bottle(0) && UnitsOf(1).size() < 2) secondStartedEarly = true;
  }
  Settle();
  EXPECT_FALSE(secondStartedEarly);
  EXPECT_EQ(UnitsOf(2), (Units{5, 5}));
  EXPECT_EQ(UnitsOf(0), (Units{1}));
  EXPECT_EQ(UnitsOf(1), (Units{2}));
}

TEST_F(PuzzleFixture, TwoUndosRestoreTheBoardAsItWasTwoPoursEarlier) {
  StartBoard({{1, 2}, {3, 2}, {}, {}});
  Board()->Withdraw();  // an empty history does nothing
  EXPECT_EQ(UnitsOf(0), (Units{1, 2}));
  Pour(0, 2);
  Settle();
  const std::vector<Units> before{UnitsOf(0), UnitsOf(1), UnitsOf(2), UnitsOf(3)};
  Pour(1, 2);
  Settle();
  Pour(0, 3);
  Settle();
  EXPECT_EQ(Board()->withdrawDatas.size(), 3u);
  Board()->Withdraw();
  Board()->Withdraw();
  engine_.Frames(5);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(UnitsOf(i), before[static_cast<std::size_t>(i)]) << "bottle " << i;
  EXPECT_EQ(Board()->withdrawDatas.size(), 1u);
}

TEST_F(PuzzleFixture, SevenBottlesLayOutAsTwoRowsOfFourAndTheCameraShowsTheirWidth) {
  StartBoard({{0}, {1}, {2}, {3}, {4}, {5}, {}});
  EXPECT_NEAR(Bottle(1).defPos.x - Bottle(0).defPos.x, 2.86f, 1e-4);
  EXPECT_NEAR(Bottle(4).defPos.x, Bottle(0).defPos.x, 1e-4);
  EXPECT_LT(Bottle(4).defPos.y, Bottle(0).defPos.y);
  EXPECT_NEAR(Board()->CameraWidth(), 13.94f, 1e-4);
}

TEST_F(PuzzleFixture, AddingABottleToFiveMakesTwoRowsOfThree) {
  StartBoard({{0}, {1}, {2}, {3}, {}});
  Board()->AddBottle();
  ASSERT_EQ(Board()->bottleItems.size(), 6u);
  EXPECT_NEAR(Bottle(5).defPos.x, Bottle(2).defPos.x, 1e-4);
  EXPECT_NEAR(Board()->CameraWidth(), 12.22f, 1e-4);
}

// The developer keys skip levels and add bottles for free: a player's run ignores them; once the
// developer panel is enabled they act (A on level 1 stays on level 1 and reloads).
TEST_F(PuzzleFixture, TheDeveloperKeysActOnlyOnceTheDeveloperPanelIsEnabled) {
  StartBoard({{1, 2}, {2, 1}, {}});
  const int loads = engine_.Scenes().ActivationCount();
  const auto press = [this](engine::Key key) {
    engine_.GetInput().QueueKeyDown(key);
    engine_.Frames(3);
  };
  for (engine::Key key : {engine::Key::A, engine::Key::D, engine::Key::Q}) press(key);
  EXPECT_EQ(GamePrefs::Instance().CurLevel(), 1);
  EXPECT_EQ(engine_.Scenes().ActivationCount(), loads);
  EXPECT_EQ(Board()->bottleItems.size(), 3u);

  DeveloperPanel::Enable();
  press(engine::Key::Q);
  EXPECT_EQ(Board()->bottleItems.size(), 4u);
  press(engine::Key::A);
  EXPECT_EQ(GamePrefs::Instance().CurLevel(), 1);
  EXPECT_EQ(engine_.Scenes().ActivationCount(), loads + 1);
  press(engine::Key::D);
  EXPECT_EQ(GamePrefs::Instance().CurLevel(), 2);
  EXPECT_EQ(engine_.Scenes().ActivationCount(), loads + 2);
  EXPECT_EQ(Board()->bottleItems.size(), 3u) << "a reload drops the added bottle";
}

TEST_F(PuzzleFixture, WinningAdvancesTheLevelAndLoadsTheNext) {
  StartBoard({{1, 1, 1, 2}, {1, 2, 2, 2}, {}});
  Pour(0, 2);
  Settle();
  Pour(1, 2);
  Settle();
  EXPECT_EQ(GamePrefs::Instance().CurLevel(), 1);
  Pour(1, 0);
  Settle();
  EXPECT_EQ(GamePrefs::Instance().CurLevel(), 2);
}

// Two pours that start in the same frame end in the same frame, and each reports to the board.
TEST_F(PuzzleFixture, TwoPoursThatFinishTheBoardTogetherWinItOnce) {
  StartBoard({{1}, {1, 1, 1}, {2}, {2, 2, 2}});
  for (int i = 0; i < 4; ++i) Board()->TapBottle(&Bottle(i));
  ASSERT_TRUE(Bottle(0).IsOut() && Bottle(2).IsOut());
  int frames = 0;
  while (Bottle(0).IsOut() && Bottle(2).IsOut() && frames++ < 600) engine_.Frame();
  EXPECT_FALSE(Bottle(0).IsOut() || Bottle(2).IsOut()) << "the pours did not end in the same frame";
  engine_.Frames(5);
  EXPECT_EQ(GamePrefs::Instance().CurLevel(), 2);
}

// Pointer positions are engine screen points (from the lower-left): a press where the camera shows
// a bottle of the upper or the lower row lifts that bottle.
TEST_F(PuzzleFixture, APressOverABottleOnScreenLiftsThatBottle) {
  StartBoard({{1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}, {10}, {}, {}});
  engine::render::Camera* camera = engine::render::Camera::Main();
  ASSERT_NE(camera, nullptr);
  for (int i : {0, 9}) {  // one in each row; the last two are empty
    const engine::Vec3 screen = camera->WorldToScreenPoint(Bottle(i).defPos);
    engine_.GetInput().QueuePointerDown(screen.XY());
    engine_.GetInput().QueuePointerUp(screen.XY());
    engine_.Frame();
    EXPECT_EQ(Board()->SelectedIndex(), i);
    engine_.GetInput().QueuePointerDown(screen.XY());  // put it back
    engine_.GetInput().QueuePointerUp(screen.XY());
    engine_.Frame();
    Settle();
  }
}

// The scene names four backgrounds, in turn by level; each board loads only its own, and the one
// before goes at the next release of pictures nobody holds.
TEST_F(PuzzleFixture, EachBoardLoadsOnlyTheBackgroundItShows) {
  const std::vector<std::string> shown{"Bg_Lagoon", "Bg_Sunset", "Bg_Night", "Bg_Meadow", "Bg_Lagoon"};
  std::weak_ptr<const engine::render::Texture> before;
  for (int level = 1; level <= 5; ++level) {
    GamePrefs::Instance().SetCurLevel(level);
    StartBoard({{0, 0, 0, 0}, {}});
    engine_.Textures().ReleaseUnused();
    EXPECT_TRUE(before.expired()) << "level " << level;
    const engine::render::TexturePtr& background = Board()->bgImg->sprite->texture;
    EXPECT_EQ(background->Name(), shown[static_cast<std::size_t>(level - 1)]);
    before = background;
  }
}
