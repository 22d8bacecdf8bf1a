/*
 * Drives an animation player through real frames of the app's loop and reads the result off the
 * turned child node. Clips are added in code, named in template data or fetched from the clip
 * library's folder, and they move nodes found by the path in their tracks. Unknown names and paths
 * are logged and leave the rest working.
 */
#include "engine/anim/AnimationPlayer.h"

#include "engine/anim/ClipLibrary.h"
#include "engine/boot/Engine.h"
#include "engine/core/App.h"
#include "engine/core/LogCapture.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/TemplateLibrary.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;
using namespace engine::anim;

namespace {

// A bottle whose picture child turns 0 -> 90 degrees over the first second and back by the second.
class AnimationPlayerTest : public ::testing::Test {
 protected:
  App app;
  // The members are built in this order: the scene graph service needs the app, and the nodes and
  // their player come after the graph.
  SceneGraph& graph = app.AddService(std::make_unique<SceneGraph>(app));
  Node& bottle = Node::Create("Bottle");
  Node& picture = Node::Create("BottleImg", &bottle);
  AnimationPlayer& player = bottle.AddComponent<AnimationPlayer>();

  void SetUp() override {
    player.AddClip(std::make_shared<AnimationClip>(
        "Bottle_Rot_L_0", std::vector<ClipTrack>{{"BottleImg", {{0, 0}, {1, 90}, {2, 0}}}}));
  }
  void Frame(double dt) { app.Loop().Step(dt); }
  float Angle() const { return picture.LocalEulerAngles().z; }
};

TEST_F(AnimationPlayerTest, InterpolatesAndHoldsTheLastPose) {
  ASSERT_TRUE(player.Play("Bottle_Rot_L_0"));
  EXPECT_FLOAT_EQ(Angle(), 0);
  Frame(0.25);
  EXPECT_FLOAT_EQ(Angle(), 22.5f);
  // Clip time is now 1.25, a quarter of the way back from 90 to 0, so 67.5. The next step would
  // reach 2.25 but stops at the clip's end, 2.
  Frame(1.0);
  EXPECT_FLOAT_EQ(Angle(), 67.5f);
  Frame(1.0);
  EXPECT_FLOAT_EQ(Angle(), 0);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_FLOAT_EQ(player.Time(), 2);
}

TEST_F(AnimationPlayerTest, SpeedChangesTakeEffectMidPlay) {
  player.SetSpeed(2);
  player.Play("Bottle_Rot_L_0");
  Frame(0.25);  // clip time 0.5
  EXPECT_FLOAT_EQ(Angle(), 45);
  player.SetSpeed(0.5f);
  // The new speed applies from here on and leaves the place in the clip alone: 0.5 + 0.5 * 0.5 =
  // 0.75, and 0.75 * 90 = 67.5.
  Frame(0.5);  // clip time 0.75
  EXPECT_FLOAT_EQ(Angle(), 67.5f);
  EXPECT_FLOAT_EQ(player.Speed(), 0.5f);
}

TEST_F(AnimationPlayerTest, RunsOnScaledGameTime) {
  player.Play("Bottle_Rot_L_0");
  app.GetTime().SetTimeScale(0);
  Frame(0.5);
  EXPECT_FLOAT_EQ(Angle(), 0);
}

TEST_F(AnimationPlayerTest, PlayRestartsTheClip) {
  player.Play("Bottle_Rot_L_0");
  Frame(0.5);
  // Play poses the node at clip time 0 at once: the angle drops from 45 to 0 with no frame in
  // between.
  player.Play("Bottle_Rot_L_0");
  EXPECT_FLOAT_EQ(Angle(), 0);
  EXPECT_EQ(player.CurrentClip(), "Bottle_Rot_L_0");
}

TEST_F(AnimationPlayerTest, UnknownClipOrPathIsLoggedAndHarmless) {
  LogCapture log;
  EXPECT_FALSE(player.Play("Bottle_Rot_R_9"));
  EXPECT_TRUE(log.Contains("Bottle_Rot_R_9", LogLevel::Error));
  player.AddClip(std::make_shared<AnimationClip>("Odd", std::vector<ClipTrack>{{"Missing", {{0, 5}, {1, 9}}}}));
  // A clip whose track finds no node still counts as played; the bad path shows up in the log
  // alone.
  EXPECT_TRUE(player.Play("Odd"));
  EXPECT_TRUE(log.Contains("Missing", LogLevel::Error));
  Frame(0.5);
  EXPECT_FLOAT_EQ(Angle(), 0);
}

TEST_F(AnimationPlayerTest, TrackNodeDestroyedWhilePlaying) {
  player.Play("Bottle_Rot_L_0");
  Node::Destroy(&picture);
  Frame(0.1);
  Frame(0.1);  // the picture is gone: nothing to turn, nothing touched
  EXPECT_TRUE(player.IsPlaying());
}

TEST(AnimationPlayerDataTest, TemplateNamesClipsFromTheAssetsFolderOrInline) {
  Engine engine({.app = {}, .assets = std::string(DECANT_SOURCE_DIR) + "/tests/engine/anim"});
  LogCapture log;
  auto tpl = engine.Templates().Add("Bottle", nlohmann::json::parse(R"({
    "components": [{"type": "AnimationPlayer", "speed": 2, "clips": ["Tilt_Test", "Nope",
      {"name": "Back", "tracks": [{"path": "BottleImg", "keys": [{"time": 0, "value": 30}, {"time": 1, "value": 0}]}]}]}],
    "children": [{"name": "BottleImg"}]
  })"));
  Node& bottle = tpl->Instantiate();
  auto* player = bottle.GetComponent<AnimationPlayer>();
  ASSERT_NE(player, nullptr);
  EXPECT_FLOAT_EQ(player->Speed(), 2);
  EXPECT_TRUE(player->HasClip("Tilt_Test"));
  EXPECT_TRUE(player->HasClip("Back"));
  EXPECT_TRUE(log.Contains("no clip named \"Nope\"", LogLevel::Error));
  player->Play("Tilt_Test");
  // At speed 2 a quarter second reaches clip time 0.5, where Tilt_Test stands at 40. The unknown
  // name in the same list does not keep its neighbours from loading.
  engine.Frame(0.25);
  EXPECT_FLOAT_EQ(bottle.Find("BottleImg")->LocalEulerAngles().z, 40);
}

TEST(ClipLibraryTest, LoadsByNameFromItsFolderOnce) {
  App app;
  LogCapture log;
  ClipLibrary& library = ClipLibrary::Instance();
  library.SetFolder(std::string(DECANT_SOURCE_DIR) + "/tests/engine/anim/clips");
  auto clip = library.Find("Tilt_Test");
  ASSERT_TRUE(clip);
  EXPECT_FLOAT_EQ(clip->Tracks().at(0).Sample(0.5f), 40);
  // The second lookup gives back the same clip object, not a fresh copy from disk.
  EXPECT_EQ(library.Find("Tilt_Test"), clip);
  EXPECT_FALSE(library.Find("Nope"));
  // A failed lookup is remembered too: two searches for the same missing name leave one error.
  EXPECT_FALSE(library.Find("Nope"));
  EXPECT_EQ(log.ErrorCount(), 1);
}

}  // namespace
