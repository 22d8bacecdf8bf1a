/*
 * Checks how a difficulty curve is parsed from JSON, how it turns a level number into a target,
 * and which curves and files it refuses. The good curve below serves both the target test and the
 * file test. Refusals are matched by a part of the error text, so the wording of those messages,
 * with the band's number and level range, is held fixed here.
 */
#include "tools/levels/DifficultyCurve.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

using levels::DifficultyCurve;

// The bands join without a gap, and only the last has breathers; the first could not, having no
// band below to borrow from.
constexpr const char* kCurve = R"({"seed": 4, "bands": [
  {"levels": [1, 1], "colors": [2, 3], "emptyBottles": 2, "pours": [3, 5]},
  {"levels": [2, 4], "colors": [4, 5], "emptyBottles": 2, "pours": [9, 15]},
  {"levels": [5, 18], "colors": [6, 7], "emptyBottles": 1, "pours": [16, 24], "breatherEvery": 4}
]})";

DifficultyCurve Parsed(const char* text) {
  DifficultyCurve curve;
  std::string error;
  EXPECT_TRUE(DifficultyCurve::Parse(text, curve, error)) << error;
  return curve;
}

TEST(DifficultyCurveTest, EachPlaceClimbsThroughItsBandAndBreathersTakeTheBandBelow) {
  const DifficultyCurve curve = Parsed(kCurve);
  EXPECT_EQ(curve.Seed(), 4u);
  EXPECT_EQ(curve.LevelCount(), 18);
  // Bands are indexed from 0 but named from 1, so index 2 reads as band 3.
  EXPECT_EQ(curve.Name(2), "band 3 (levels 5-18)");

  // Colours 2 to 3 have their middle at 2.5, which comes out as 3; pours 3 to 5 give 4.
  EXPECT_EQ(curve.TargetOf(1).colors, 3);  // a one-level band sits in the middle of its ranges
  EXPECT_EQ(curve.TargetOf(1).pourGoal, 4);
  int lastColors = 0, lastGoal = 0;
  for (int number = 5; number <= 18; ++number) {
    SCOPED_TRACE(number);
    const auto target = curve.TargetOf(number);
    EXPECT_EQ(target.band, 2u);
    // Breathers are counted from the band's first level: level 8 is the fourth, as 8 - 5 + 1 = 4.
    EXPECT_EQ(target.breather, (number - 5 + 1) % 4 == 0);  // levels 8, 12 and 16
    if (target.breather) {
      // band still says where the level lies, while rangesBand says whose ranges it takes: here
      // those of levels 2 to 4.
      EXPECT_EQ(target.rangesBand, 1u);
      EXPECT_EQ(target.emptyBottles, 2);
      EXPECT_EQ(target.pours, (levels::Range{9, 15}));
      EXPECT_TRUE((levels::Range{4, 5}).Holds(target.colors));
      // A breather is left out of the climb: its 4 or 5 colours would fail against the 6 or 7 of
      // the level before, or lower the mark for the next.
      continue;
    }
    EXPECT_EQ(target.rangesBand, 2u);
    EXPECT_EQ(target.emptyBottles, 1);
    EXPECT_GE(target.colors, lastColors);
    EXPECT_GE(target.pourGoal, lastGoal);
    EXPECT_TRUE(target.pours.Holds(target.pourGoal));
    lastColors = target.colors;
    lastGoal = target.pourGoal;
  }
  // The climb must reach both ends: 6 colours and 16 pours at level 5, 7 and 24 at level 18.
  EXPECT_EQ(curve.TargetOf(5).colors, 6);
  EXPECT_EQ(lastColors, 7);
  EXPECT_EQ(curve.TargetOf(5).pourGoal, 16);
  EXPECT_EQ(curve.TargetOf(18).pourGoal, 24);
}

TEST(DifficultyCurveTest, ImpossibleOrMalformedCurvesAreRefusedNamingTheBand) {
  // Where a text has two faults, the message fixes which is told: the missing "colors" and not the
  // unknown "colours", the bad seed and not the empty bands.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"bands": [{"levels": [1, 5], "colors": [10, 12], "emptyBottles": 3, "pours": [30, 40]}]})",
       "band 1 (levels 1-5): asks for 15 bottles (12 colours and 3 empty), more than the board's 14"},
      {R"({"bands": [{"levels": [1, 5], "colors": [2, 13], "emptyBottles": 2, "pours": [3, 5]}]})",
       "band 1 (levels 1-5): \"colors\" wants [min, max], whole numbers from 2 to 12"},
      {R"({"bands": [{"levels": [1, 5], "colors": [2, 3], "emptyBottles": 0, "pours": [3, 5]}]})",
       "band 1 (levels 1-5): \"emptyBottles\" wants a whole number from 1 to 14"},
      {R"({"bands": [{"levels": [1, 5], "colors": [2, 3], "emptyBottles": 2, "pours": [6, 5]}]})",
       "band 1 (levels 1-5): \"pours\" wants [min, max]"},
      {R"({"bands": [{"levels": [1, 5], "colors": [2, 3], "emptyBottles": 2}]})", "band 1 (levels 1-5): has no \"pours\""},
      {R"({"bands": [{"levels": [1, 5], "colors": [2, 3], "emptyBottles": 2, "pours": [3, 5], "breatherEvery": 3}]})",
       "band 1 (levels 1-5): has breathers but no band below"},
      {R"({"bands": [{"levels": [1, 5], "colors": [2, 3], "emptyBottles": 2, "pours": [3, 5]},
                     {"levels": [7, 9], "colors": [2, 3], "emptyBottles": 2, "pours": [3, 5]}]})",
       "band 2 (levels 7-9): starts at level 7; the band before it leaves off at level 5"},
      {R"({"bands": [{"levels": [2, 5], "colors": [2, 3], "emptyBottles": 2, "pours": [3, 5]}]})",
       "band 1 (levels 2-5): starts at level 2"},
      {R"({"bands": [{"levels": [1, 5], "colors": [2, 3], "emptyBottles": 2, "pours": [3, 5]},
                     {"levels": [6, 9], "colours": [2, 3], "emptyBottles": 2, "pours": [3, 5]}]})",
       "band 2 (levels 6-9): has no \"colors\""},
      {R"({"bands": [{"levels": [1, 5], "colors": [2, 3], "emptyBottles": 2, "pours": [3, 5], "mystery": 0.2}]})",
       "band 1 (levels 1-5): unknown key \"mystery\""},
      {R"({"bands": [[1, 5]]})", "band 1: not an object"},
      {R"({"bands": [{"levels": 5}]})", "band 1: \"levels\" wants [min, max]"},
      {R"({"bands": []})", "curve: wants a non-empty \"bands\" array"},
      {R"({"seed": -1, "bands": []})", "curve: \"seed\" wants a whole number"},
      {R"({"bands": [{"levels": [1, 1], "colors": [2, 3], "emptyBottles": 2, "pours": [3, 5]}], "band": 1})",
       "curve: unknown key \"band\""},
      {"[1, 2]", "not a difficulty curve"},
      {"{\"bands\": [", "not valid JSON"},
  };
  for (const auto& [text, message] : cases) {
    DifficultyCurve curve;
    std::string error;
    EXPECT_FALSE(DifficultyCurve::Parse(text, curve, error)) << text;
    EXPECT_NE(error.find(message), std::string::npos) << error;
  }
}

TEST(DifficultyCurveTest, ReadsOnlyARegularFileOfBoundedSize) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("decant-curve-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path good = dir / "curve.json", big = dir / "big.json";
  std::ofstream(good) << kCurve;
  // One byte over the limit. Both streams are temporaries, so the files are closed before Read
  // opens them.
  std::ofstream(big) << std::string(DifficultyCurve::kMaxFileBytes + 1, ' ');
  DifficultyCurve curve;
  std::string error;
  EXPECT_TRUE(DifficultyCurve::Read(good.string(), curve, error)) << error;
  EXPECT_EQ(curve.LevelCount(), 18);
  // Too big, a folder and a missing file all give the same message, with the path in front.
  for (const fs::path& bad : {big, dir, dir / "missing.json"}) {
    EXPECT_FALSE(DifficultyCurve::Read(bad.string(), curve, error));
    EXPECT_NE(error.find(bad.string() + ": not a readable curve file"), std::string::npos) << error;
  }
  fs::remove_all(dir);
}

}  // namespace
