/*
 * Drives the interstitial pacing with scripted requests and waits, and checks each answer together
 * with the error lines a refusal writes. A test builds an Engine first, then a pacing object whose
 * Init loads the config, then lets game time pass in frames and asks PD_IsInterstitialAd. The
 * table-driven test covers the level, the request count and the cooldown together. The later tests
 * cover unknown and switched-off keys and the config that Instance loads by itself.
 */
#include "engine/boot/Engine.h"
#include "engine/core/LazyInstance.h"
#include "engine/core/LogCapture.h"
#include "packages/common/util/CommonSettings.h"
#include "packages/platform/AB_Interstitial.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using MarlPlatform::AB_Interstitial;

namespace {

// The pacing with its config from the test instead of the built-in file.
class ScriptedPacing : public AB_Interstitial {
 public:
  explicit ScriptedPacing(std::string json) : json_(std::move(json)) {}

 protected:
  // Reached through Init, which the tests call after construction: json_ is set by then, and a
  // base constructor could not reach this override.
  void InitDefAB() override { Load(json_); }

 private:
  std::string json_;
};

// A request at a level, or seconds of game time passing.
struct Step {
  // Above 0 the step only lets time pass and the other fields are ignored; at 0 it is a request.
  double wait = 0;
  int level = 0;
  bool shows = false;
  std::vector<std::string> lines;  // the error lines the request writes, without the prefix
};
Step Wait(double seconds) { return {seconds, 0, false, {}}; }
Step Ask(int level, bool shows, std::vector<std::string> lines = {}) { return {0, level, shows, std::move(lines)}; }

struct Sequence {
  const char* name;
  // One JSON object without its key: the test wraps it as {"1": record}.
  const char* record;  // the config of key 1
  std::vector<Step> steps;
};

class PacingTest : public ::testing::TestWithParam<Sequence> {
 protected:
  // Made before the pacing object of the test body and destroyed after it, so the timers have
  // their engine for as long as they run.
  engine::Engine engine;
  // Quarter-second frames: the one-second timers tick on exact game-time seconds.
  void Seconds(double seconds) { engine.Frames(static_cast<int>(seconds * 4), 0.25); }
};

TEST_P(PacingTest, DecisionsFollowTheLevelTheCountAndTheCooldown) {
  const Sequence& sequence = GetParam();
  ScriptedPacing pacing(std::string(R"({"1": )") + sequence.record + "}");
  pacing.Init();
  // Counts waits as well as requests, so the number in a failure message is the place in the step
  // list, from 1.
  int n = 0;
  for (const Step& step : sequence.steps) {
    ++n;
    if (step.wait > 0) {
      Seconds(step.wait);
      continue;
    }
    // A fresh capture for each request, so that the comparison sees only the lines this one wrote.
    engine::LogCapture log;
    EXPECT_EQ(pacing.PD_IsInterstitialAd(1, step.level), step.shows) << sequence.name << " step " << n;
    std::vector<std::string> lines;
    for (const auto& line : log.Lines()) {
      EXPECT_EQ(line.level, engine::LogLevel::Error);
      lines.push_back(line.text);
    }
    // A request that shows has no lines in its step, so it must write nothing at all.
    std::vector<std::string> expected;
    for (const std::string& line : step.lines) expected.push_back("插屏 PlayFullAd 入口:1 " + line);
    EXPECT_EQ(lines, expected) << sequence.name << " step " << n;
  }
}

// Either rule is enough to show: the third request passes at 10 of 60 seconds, and a second
// request passes once 60 seconds are counted. A level of 5 already qualifies, 4 does not.
constexpr const char* kPaced =
    R"({"Key": 1, "bSwitch": true, "level": 5, "clickCount": 3, "split": 60, "startSplit": 0})";

// The numbers in the lines are the limit and then the current value: 60:10 is a cooldown of 60
// with 10 seconds counted. A show puts both counters back to 0, so the refusal right after it
// reads 3:1 and 60:0. With clickCount -1 the count line is left out. The sequence names are
// sentences, which gtest does not take as test names, so the index names each case.
INSTANTIATE_TEST_SUITE_P(
    Sequences, PacingTest,
    ::testing::Values(
        Sequence{"below the level every request is refused and not counted",
                 kPaced,
                 {Ask(4, false, {"finish_after_show:5 level:4"}), Ask(4, false, {"finish_after_show:5 level:4"}),
                  Ask(4, false, {"finish_after_show:5 level:4"}),
                  Ask(5, false, {"时机ad_click_area:3:1", "间隔m_ad_split:60:0"})}},
        Sequence{"the third request inside the first minute shows and restarts both counters",
                 kPaced,
                 {Wait(10), Ask(5, false, {"时机ad_click_area:3:1", "间隔m_ad_split:60:10"}),
                  Ask(6, false, {"时机ad_click_area:3:2", "间隔m_ad_split:60:10"}), Ask(5, true),
                  Ask(5, false, {"时机ad_click_area:3:1", "间隔m_ad_split:60:0"})}},
        Sequence{"after the cooldown the next request shows",
                 kPaced,
                 {Wait(59), Ask(5, false, {"时机ad_click_area:3:1", "间隔m_ad_split:60:59"}), Wait(1), Ask(9, true),
                  Wait(30), Ask(5, false, {"时机ad_click_area:3:1", "间隔m_ad_split:60:30"})}},
        Sequence{"without the count rule only the cooldown decides",
                 R"({"bSwitch": true, "level": 1, "clickCount": -1, "split": 10, "startSplit": 0})",
                 {Ask(1, false, {"间隔m_ad_split:10:0"}), Ask(1, false, {"间隔m_ad_split:10:0"}), Wait(10),
                  Ask(1, true), Ask(1, false, {"间隔m_ad_split:10:0"}), Wait(4),
                  Ask(1, false, {"间隔m_ad_split:10:4"}), Wait(6), Ask(1, true)}},
        Sequence{"a count of 0 or below shows every request past the level",
                 R"({"bSwitch": true, "level": 2, "clickCount": 0, "split": 1000, "startSplit": 0})",
                 {Ask(1, false, {"finish_after_show:2 level:1"}), Ask(2, true), Ask(2, true), Ask(3, true)}},
        Sequence{"a start-up counter equal to the cooldown shows the first request",
                 R"({"bSwitch": true, "level": 1, "clickCount": 5, "split": 30, "startSplit": 30})",
                 {Ask(1, true), Ask(1, false, {"时机ad_click_area:5:1", "间隔m_ad_split:30:0"})}},
        Sequence{"a switched-off key never shows and counts no time",
                 R"({"bSwitch": false, "level": 1, "clickCount": 0, "split": 0, "startSplit": 0})",
                 {Ask(1, false, {"Switch:false"}), Wait(5), Ask(9, false, {"Switch:false"})}}),
    [](const ::testing::TestParamInfo<Sequence>& info) { return "Sequence" + std::to_string(info.index); });

TEST(PacingKeys, AKeyNotInTheConfigIsRefused) {
  engine::Engine engine;
  ScriptedPacing pacing(R"({"1": {"bSwitch": true}})");
  pacing.Init();
  engine::LogCapture log;
  // Level 100 with no record to compare it to: the missing key decides, and the line says null
  // where a switched-off key says false.
  EXPECT_FALSE(pacing.PD_IsInterstitialAd(2, 100));
  EXPECT_TRUE(log.Contains("插屏 PlayFullAd 入口:2 Switch:null", engine::LogLevel::Error));
  EXPECT_EQ(pacing.GetInterstitialData(2), nullptr);
  // The number 1 and the text "1" must lead to the same record, not to two copies.
  EXPECT_EQ(pacing.GetInterstitialData(1), pacing.GetData("1"));
}

TEST(PacingKeys, OnlyEnabledKeysCountSecondsFromTheirStartValue) {
  engine::Engine engine;
  // m_split is the running counter. For the enabled key startSplit replaces the 99 given here; the
  // switched-off key keeps its 7.
  ScriptedPacing pacing(R"({"1": {"bSwitch": true, "startSplit": 5, "m_split": 99},
                            "2": {"bSwitch": false, "startSplit": 5, "m_split": 7, "m_clickCount": 2}})");
  pacing.Init();
  EXPECT_EQ(pacing.GetData("1")->m_split, 5);
  // 12 frames of 0.25 s are 3 seconds, so key 1 goes from 5 to 8.
  engine.Frames(12, 0.25);
  EXPECT_EQ(pacing.GetData("1")->m_split, 8);
  EXPECT_EQ(pacing.GetData("2")->m_split, 7);
  EXPECT_EQ(pacing.GetData("2")->m_clickCount, 2);
  // One timer routine, for key 1 alone.
  EXPECT_EQ(engine.GetApp().Routines().Count(), 1u);
}

TEST(PacingConfig, TheBuiltInConfigLoadsAtFirstUseAndIsLogged) {
  engine::Engine engine;
  Common::RegisterCommonSettings(engine.GetApp().GetSettings());
  // In place before the first Instance call, because the load and its log line happen inside that
  // call.
  engine::LogCapture log;
  AB_Interstitial& pacing = AB_Interstitial::Instance();
  EXPECT_TRUE(log.Contains("默认 AB_json FullAdABTest ID:AB_1 AB:{", engine::LogLevel::Debug));
  ASSERT_EQ(pacing.GetDic().size(), 3u);
  for (const auto& [key, data] : pacing.GetDic()) {
    // Each record repeats its dictionary key as a number, and the two have to agree.
    EXPECT_EQ(std::to_string(data->Key), key);
    EXPECT_TRUE(data->bSwitch) << key;
    EXPECT_EQ(data->m_split, data->startSplit) << key;
  }
  // One timer for each of the three enabled keys.
  EXPECT_EQ(engine.GetApp().Routines().Count(), 3u);
}

TEST(PacingConfig, AMissingConfigIsReportedAndNothingShows) {
  testsupport::TempDir assets;
  engine::EngineOptions options;
  // An empty assets folder, so the built-in config cannot be found.
  options.assets = assets.Path();
  engine::Engine engine(std::move(options));
  engine::LogCapture log;
  AB_Interstitial& pacing = AB_Interstitial::Instance();
  EXPECT_TRUE(log.Contains("the pacing config AB_1 is missing", engine::LogLevel::Error));
  EXPECT_TRUE(pacing.GetDic().empty());
  // Without a config even a high level is refused, and no timer is started.
  EXPECT_FALSE(pacing.PD_IsInterstitialAd(1, 100));
  EXPECT_EQ(engine.GetApp().Routines().Count(), 0u);
}

}  // namespace
