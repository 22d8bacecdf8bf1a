/*
 * Checks how BaseABControl loads keyed records, using a small subclass with a built-in default
 * text. Instance() runs the initialisation, which calls InitDefAB and through it Load; Load then
 * either replaces all records or leaves them as they were. The tests read the records back in
 * order and look at the log to see which happened.
 */
#include "engine/core/App.h"
#include "engine/core/LogCapture.h"
#include "packages/platform/BaseABControl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Rec {
  int v = 0;
  std::string s;
  // Missing JSON keys take the member defaults, so {"v": 2} is a valid record with an empty s.
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Rec, v, s)
};

class TestAB : public MarlPlatform::BaseABControl<TestAB, Rec> {
 public:
  using BaseABControl::Load;
  int onInits = 0;

 protected:
  void OnInit() override {
    ++onInits;
    // The base version has to run too: the count alone would load nothing.
    BaseABControl::OnInit();
  }
  void InitDefAB() override { Load(R"({"2": {"v": 2}, "1": {"v": 1, "s": "one"}})"); }
  std::int32_t ID() const override { return 7; }
  std::string ConfigName() const override { return "TestAB"; }
};

std::vector<int> Values(const TestAB& ab) {
  std::vector<int> values;
  for (const auto& rec : ab.GetAllData()) values.push_back(rec->v);
  return values;
}

TEST(BaseABControlTest, InstanceLoadsTheDefaultOnceInTheOrderOfTheText) {
  engine::App app;
  engine::LogCapture log;
  TestAB& ab = TestAB::Instance();
  ab.Init();
  EXPECT_EQ(&TestAB::Instance(), &ab);
  EXPECT_EQ(ab.onInits, 1);
  // Two "init" lines but one OnInit: the explicit Init() above is logged without loading again.
  int inits = 0;
  for (const auto& line : log.Lines()) inits += line.text == "init";
  EXPECT_EQ(inits, 2);
  // Key "2" stands first in the text and stays first; sorting by key would give {1, 2}.
  EXPECT_EQ(Values(ab), (std::vector<int>{2, 1}));
  EXPECT_EQ(ab.GetData(1), ab.GetData("1"));
  EXPECT_EQ(ab.GetData(1)->s, "one");
  EXPECT_EQ(ab.GetData(3), nullptr);
  EXPECT_EQ(ab.GetData(-1), nullptr);
}

TEST(BaseABControlTest, ATextThatIsNotAnObjectOfRecordsIsLoggedAndTheRecordsInForceStay) {
  engine::App app;
  TestAB& ab = TestAB::Instance();
  const auto kept = ab.GetData("1");
  // The last bad forms include valid JSON with a wrong field type, so a text must be converted
  // completely before it replaces anything.
  for (const char* bad : {"[1, 2]", "not json", "", R"({"1": 5})", R"({"1": {"v": "x"}})", "null"}) {
    engine::LogCapture log;
    ab.Load(bad);
    ASSERT_EQ(log.Lines().size(), 1u) << bad;
    const std::string& line = log.Lines()[0].text;
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Debug) << bad;
    EXPECT_NE(line.find("失败"), std::string::npos) << line;
    EXPECT_NE(line.find("TestAB AB_7"), std::string::npos) << line;
    EXPECT_EQ(Values(ab), (std::vector<int>{2, 1})) << bad;
  }
  ab.Load(R"({"9": {"v": 9}})");
  EXPECT_EQ(Values(ab), (std::vector<int>{9}));
  // Holding the pointer keeps the old record alive after Load has dropped it from the set.
  EXPECT_EQ(kept->s, "one");  // a record taken before the swap is still whole
}

}  // namespace
