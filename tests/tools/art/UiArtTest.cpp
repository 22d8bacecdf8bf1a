/*
 * Tests the distance field against the exact distances of a disc, and the interface folder check
 * against pictures written to a temporary folder. The folder cases share one set of drawn frames
 * and write them as a PNG with a JSON file of settings beside it. Each then compares the result of
 * the check, 0 when all is well and 1 for the spoiled folders.
 */
#include "tests/support/TempDir.h"
#include "tools/art/DistanceField.h"
#include "tools/art/Sdf.h"
#include "tools/art/UiFrames.h"
#include "tools/art/UiPaint.h"
#include "tools/art/UiSet.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <functional>
#include <stdexcept>

namespace fs = std::filesystem;
using namespace art;

namespace {

// A disc drawn with anti-aliased edges: the field must give back its distances within a pixel
// (a fraction of one on the whole), negative inside, and keep growing beyond the grid.
TEST(DistanceField, GivesBackTheDistancesOfADisc) {
  // The fractional centre and radius make the edge cross pixels at many different fractions, not
  // only along pixel borders.
  constexpr int kSize = 64;
  const Vec centre{30.3f, 33.6f};
  constexpr float kRadius = 17.4f;
  std::vector<float> coverage(kSize * kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) coverage[static_cast<size_t>(y * kSize + x)] = Edge(SdCircle({x + 0.5f, y + 0.5f}, centre, kRadius));
  const DistanceField field(coverage, kSize, kSize);
  float worst = 0, sum = 0;
  int count = 0;
  // Every third pixel each way gives 22 x 22 = 484 samples, enough for the mean below.
  for (int y = 0; y < kSize; y += 3)
    for (int x = 0; x < kSize; x += 3) {
      const Vec p{x + 0.5f, y + 0.5f};
      const float error = std::fabs(field.At(p) - SdCircle(p, centre, kRadius));
      worst = std::max(worst, error);
      sum += error;
      ++count;
    }
  EXPECT_LT(worst, 1.f);
  EXPECT_LT(sum / static_cast<float>(count), 0.35f);
  EXPECT_LT(field.At(centre), -kRadius + 1);
  // This point lies 20 pixels past the right edge, at x = 84, where the exact distance is 84 -
  // 30.3 - 17.4 = 36.3. The tolerance is wider than inside the grid.
  EXPECT_NEAR(field.At({kSize + 20.f, centre.y}), SdCircle({kSize + 20.f, centre.y}, centre, kRadius), 1.5f);
}

// The frames drawn once for every case: drawing them is the slow part.
const std::vector<ui::UiPicture>& Frames() {
  static const std::vector<ui::UiPicture> frames = ui::DrawFrames();
  return frames;
}

// Returns a reference into the shared frames, so a case that changes the button has to copy it
// first.
const ui::UiPicture& GreenButton() {
  for (const ui::UiPicture& p : Frames())
    if (p.name == "UI_BtnGreen") return p;
  throw std::runtime_error("no green button");
}

// A folder of interface pictures that a case may spoil before it is checked.
class UiFolderTest : public ::testing::Test {
 public:
  // Must stay declared before dir, whose initialiser calls tmp.Path().
  testsupport::TempDir tmp;
  fs::path dir = tmp.Path() / "UI";

  void SetUp() override { fs::create_directories(dir); }
  // A failed ASSERT leaves only this helper, not the calling case: the settings are then not
  // written, and the case runs on to its own checks.
  void Write(const ui::UiPicture& p, const nlohmann::json& settings) const {
    ASSERT_TRUE(p.picture.SavePng((dir / (p.name + ".png")).string()));
    std::ofstream(dir / (p.name + ".json")) << settings.dump();
  }
  void Write(const ui::UiPicture& p) const { Write(p, ui::SettingsOf(p)); }
  int Check(std::uintmax_t budget = 1u << 20) const { return ui::CheckUiFolder(dir, budget); }
};

TEST_F(UiFolderTest, EveryDrawnFrameStretchesEvenly) {
  for (const ui::UiPicture& p : Frames()) Write(p);
  EXPECT_EQ(Check(), 0);
}

TEST_F(UiFolderTest, FindsFramesThatWouldSmearAndSettingsThatDoNotFit) {
  const ui::UiPicture& button = GreenButton();
  ASSERT_TRUE(button.Sliced());
  struct Case {
    const char* what;
    std::function<void(ui::UiPicture&, nlohmann::json&)> spoil;
  };
  // The last case assigns a null JSON value, which is dumped as the word null: the settings file
  // exists but holds no object.
  const Case cases[] = {
      {"a mark in the stretching middle",
       [](ui::UiPicture& p, nlohmann::json&) { p.picture.Fill([](Vec q) { return Edge(SdCircle(q, {60, 78}, 3)); }, [](Vec) { return Rgba{1, 0, 0, 1}; }); }},
      {"borders that leave no middle", [](ui::UiPicture&, nlohmann::json& s) { s["border"] = {60, 80, 60, 76}; }},
      {"a border of three numbers", [](ui::UiPicture&, nlohmann::json& s) { s["border"] = {58, 80, 58}; }},
      {"a negative border", [](ui::UiPicture&, nlohmann::json& s) { s["border"] = {-1, 80, 58, 76}; }},
      {"no settings", [](ui::UiPicture&, nlohmann::json& s) { s = nlohmann::json(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Emptying the folder leaves only this case's picture in it, so an earlier fault cannot
    // account for the result.
    fs::remove_all(dir);
    fs::create_directories(dir);
    ui::UiPicture p = button;
    nlohmann::json settings = ui::SettingsOf(p);
    c.spoil(p, settings);
    Write(p, settings);
    EXPECT_EQ(Check(), 1);
  }
}

// The button passes under the default budget of 1,048,576 first, so the failure at 1000 comes from
// the budget alone. The stray settings file is then checked under the default again.
TEST_F(UiFolderTest, FindsSettingsWithoutAPictureAndASetOverItsBudget) {
  Write(GreenButton());
  EXPECT_EQ(Check(), 0);
  EXPECT_EQ(Check(1000), 1);
  std::ofstream(dir / "UI_Gone.json") << R"({"pixelsPerUnit": 100})";
  EXPECT_EQ(Check(), 1);
}

// SetUp has created the first folder but nothing is in it; the second was never created. Both must
// fail, so a wrong path cannot pass as a good set.
TEST_F(UiFolderTest, AnEmptyOrMissingFolderFails) {
  EXPECT_EQ(Check(), 1);
  EXPECT_EQ(ui::CheckUiFolder(tmp.Path() / "absent", 1u << 20), 1);
}

}  // namespace
