/*
 * Checks how a track turns a time into a value and how clips are built from JSON or a file.
 * Samples are taken straight from the tracks, with no player or scene involved. A clip that cannot
 * be read comes back empty and leaves an error naming its source.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/core/App.h"
#include "engine/core/LogCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace engine;
using namespace engine::anim;

namespace {

TEST(AnimationClipTest, TrackInterpolatesLinearlyAndHoldsItsEnds) {
  ClipTrack track{"BottleImg", {{0.5f, 10}, {1.5f, 50}, {2.5f, 30}}};
  // Values are linear between keys: time 1 is halfway from 10 to 50, so 30. Before the first key
  // and after the last one, that key's value holds.
  struct Case {
    float time, value;
  } cases[] = {{0, 10}, {0.5f, 10}, {1, 30}, {1.5f, 50}, {2, 40}, {2.5f, 30}, {9, 30}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(track.Sample(c.time), c.value) << "at " << c.time;
}

TEST(AnimationClipTest, ReadsJsonWithKeysInAnyOrder) {
  auto clip = AnimationClip::FromJson(nlohmann::json::parse(R"({
    "name": "Bottle_Rot_L_0",
    "tracks": [{"path": "BottleImg", "keys": [{"time": 1, "value": 0}, {"time": 0.4, "value": 70}, {"time": 0, "value": 0}]}]
  })"), "inline");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Name(), "Bottle_Rot_L_0");
  EXPECT_FLOAT_EQ(clip->Length(), 1);
  ASSERT_EQ(clip->Tracks().size(), 1u);
  // Needs the keys sorted by time: 0.2 lies halfway between 0 (value 0) and 0.4 (value 70).
  EXPECT_FLOAT_EQ(clip->Tracks()[0].Sample(0.2f), 35);
}

TEST(AnimationClipTest, ExplicitLengthWins) {
  auto clip = AnimationClip::FromJson(
      nlohmann::json::parse(R"({"name": "c", "length": 2, "tracks": [{"path": "a", "keys": [{"time": 0.5, "value": 1}]}]})"),
      "inline");
  ASSERT_TRUE(clip);
  // Without the explicit field the last key, at 0.5, would set the length.
  EXPECT_FLOAT_EQ(clip->Length(), 2);
}

TEST(AnimationClipTest, DamagedOrMissingDataIsLoggedAndGivesNothing) {
  App app;
  LogCapture log;
  EXPECT_FALSE(AnimationClip::FromJson(nlohmann::json::parse(R"({"name": "c", "tracks": [{"keys": []}]})"), "bad.json"));
  EXPECT_TRUE(log.Contains("bad.json", LogLevel::Error));
  EXPECT_FALSE(AnimationClip::LoadFile("/nonexistent/clip.json"));
  EXPECT_TRUE(log.Contains("/nonexistent/clip.json", LogLevel::Error));
}

}  // namespace
