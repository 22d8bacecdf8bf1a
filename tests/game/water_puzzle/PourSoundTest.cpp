/*
 * Pours are driven by taps while the tests watch, frame by frame, which clips play and which
 * vibration lengths reach the facade. Sound is seen in two ways: Count reads what plays now, while
 * OneShots finds the player nodes that still exist under the audio host, paused or not. The tests
 * step with FramesUntil to the moment of interest and assert there, before further frames change
 * either view.
 */
#include "PuzzleFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/SceneGraph.h"
#include "game/mgr/AppFaceMgr.h"
#include "packages/common/model/AppFace.h"
#include "packages/common/audio/AudioMgr.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using puzzle_test::PuzzleFixture;

namespace {

// The game's facade with the vibrations that reach it recorded.
class VibrationFace : public AppFaceMgr {
 public:
  void Vibrate(std::int32_t l) override { lengths.push_back(l); }
  std::vector<std::int32_t> lengths;
};

// The shipped audio table and clips: 1 Pour_1, 2 BottleComplete, 3 Music.
class PourSoundTest : public PuzzleFixture {
 protected:
  int Count(const std::string& clip) const {
    int n = 0;
    for (const auto& p : engine::audio::AudioSystem::Find()->NowPlaying()) n += p.clip == clip;
    return n;
  }
  // The one-shot players of a clip still on the audio host.
  std::vector<engine::audio::AudioSource*> OneShots(const std::string& clip) {
    // With no host node the list stays empty, which reads the same as players that have already
    // gone.
    std::vector<engine::audio::AudioSource*> players;
    if (engine::Node* host = engine_.Graph().FindRoot("AudioMgr"))
      for (engine::Node* child : host->Children())
        if (child->Name() == clip) players.push_back(child->GetComponent<engine::audio::AudioSource>());
    return players;
  }
  // Frames until `done` holds (at most 10 seconds' worth); false when it never did.
  bool FramesUntil(const std::function<bool()>& done) {
    // The condition is checked before each frame, so one that already holds costs no frame; the
    // check after the loop covers the 600th.
    for (int i = 0; i < 600; ++i) {
      if (done()) return true;
      engine_.Frame();
    }
    return done();
  }
};

TEST_F(PourSoundTest, APourPlaysThePourSoundFromTheFlowAndPausesItWhenThePourEnds) {
  StartBoard({{1, 2}, {}, {}});
  EXPECT_EQ(Count("Music"), 1) << "the game scene starts the music";
  Pour(0, 1);
  ASSERT_TRUE(FramesUntil([&] { return Count("Pour_1") == 1; }));
  EXPECT_EQ(Board()->withdrawDatas.size(), 1u) << "the sound starts with the flow";
  EXPECT_TRUE(Bottle(1).IsBeIn());
  ASSERT_TRUE(FramesUntil([&] { return !Bottle(1).IsBeIn(); }));
  EXPECT_EQ(Count("Pour_1"), 0) << "paused as the pour ends";
  ASSERT_EQ(OneShots("Pour_1").size(), 1u) << "before its clip had played out";
  EXPECT_FALSE(OneShots("Pour_1")[0]->IsPlaying());
  EXPECT_EQ(Bottle(0).waterIng, 0u);
  Settle();
  engine_.Frames(60);
  EXPECT_TRUE(OneShots("Pour_1").empty()) << "its player goes after the clip's length";
  EXPECT_EQ(Count("BottleComplete"), 0) << "the target is not complete";
}

// A target that does not take the top colour: the lifted bottle shakes, knocks softly and goes
// home; nothing pours.
TEST_F(PourSoundTest, ARefusedPourShakesTheBottleAndKnocks) {
  StartBoard({{1, 2}, {3, 1}, {}});
  Tap(0);
  // The lift gets 20 frames before the position is taken, and only x is compared later, so upward
  // movement does not count as sway.
  engine_.Frames(20);
  const engine::Vec3 lifted = Bottle(0).GetNode().WorldPosition();
  Tap(1);
  EXPECT_EQ(Count("Invalid"), 1);
  float sway = 0;
  // The peak over 12 frames is kept, because a shake swings back through its centre and a single
  // sample could read near 0.
  for (int i = 0; i < 12; ++i) {
    engine_.Frame();
    sway = std::max(sway, std::fabs(Bottle(0).GetNode().WorldPosition().x - lifted.x));
  }
  EXPECT_GT(sway, 0.08f) << "it shakes";
  Settle();
  EXPECT_EQ(Bottle(0).GetNode().WorldPosition(), Bottle(0).defPos) << "and goes home";
  EXPECT_EQ(UnitsOf(0), (std::vector<int>{1, 2}));
  EXPECT_EQ(Board()->SelectedIndex(), -1);
}

TEST_F(PourSoundTest, ABottleThatBecomesCompleteChimesWhenTheSourceIsHome) {
  // The top band of three 1s joins the single 1, so 3 + 1 = 4 units fill bottle 1 and the 2 stays
  // behind.
  StartBoard({{2, 1, 1, 1}, {1}, {}});
  Pour(0, 1);
  ASSERT_TRUE(FramesUntil([&] { return Count("BottleComplete") > 0; }));
  EXPECT_FALSE(Bottle(0).IsOut());
  EXPECT_TRUE(Bottle(1).PD_IsComplete());
  EXPECT_EQ(Count("BottleComplete"), 1);
}

TEST_F(PourSoundTest, TwoCompletionsInOneFrameChimeTogetherWithTheGamesNoSpacing) {
  StartBoard({{1}, {1, 1, 1}, {2}, {2, 2, 2}, {3}});
  // These taps go straight to the board with no frame between them; the fixture's Tap runs a frame
  // each time and would stagger the two pours. Each pair then adds 1 unit to 3.
  for (int i = 0; i < 4; ++i) Board()->TapBottle(&Bottle(i));
  ASSERT_TRUE(FramesUntil([&] { return Count("BottleComplete") > 0; }));
  EXPECT_EQ(Count("BottleComplete"), 2) << "the game plays the chime with a gap of 0: both in the same frame";
  EXPECT_EQ(OneShots("BottleComplete").size(), 2u);
}

TEST_F(PourSoundTest, AWinVibratesOnceUnlessVibrationIsOff) {
  for (bool on : {true, false}) {
    VibrationFace face;
    Common::AudioMgr::SetOrVibrate(on);
    StartBoard({{1}, {1, 1, 1}, {}});
    // This must follow StartBoard, as the game scene plugs in its own facade when it starts and
    // would replace this one.
    Common::AppFace::Self().AssembleAppFace(&face);
    Pour(0, 1);
    Settle();
    // The game's facade goes back before `face` leaves scope at the end of the pass, so no pointer
    // to a dead object stays behind.
    Common::AppFace::Self().AssembleAppFace(&AppFaceMgr::Instance());
    EXPECT_EQ(face.lengths, on ? std::vector<std::int32_t>{150} : std::vector<std::int32_t>{}) << on;
  }
}

}  // namespace
