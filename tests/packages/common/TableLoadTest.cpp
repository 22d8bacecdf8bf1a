#include "engine/boot/Engine.h"
#include "engine/core/LogCapture.h"
#include "packages/common/table/DataGameCfg.h"
#include "packages/common/table/SimpleClassName.h"
#include "packages/common/audio/TBL_Audio.h"
#include "tests/support/TableAssets.h"

#include <gtest/gtest.h>

using Common::Table::DataGameCfg;

namespace {

// Each test starts a fresh App on its own assets folder, so every table loads anew.
class TableLoadTest : public ::testing::Test {
 protected:
  testsupport::TableAssets assets;
  engine::LogCapture log;  // before the engine, which keeps its sink until it goes
  std::unique_ptr<engine::Engine> engine;

  const DataGameCfg& Load(const std::string& plain) {
    // The old engine must be gone before the new one is built; assigning alone would construct the
    // second while the first still lives.
    engine.reset();
    engine = std::make_unique<engine::Engine>(engine::EngineOptions{{}, assets.Root()});
    assets.Table("DataGameCfg", plain);
    return DataGameCfg::Instance();
  }
  std::vector<std::int32_t> Ids(const DataGameCfg& table) {
    std::vector<std::int32_t> ids;
    for (const auto& d : table.GetAllData()) ids.push_back(d.id);
    return ids;
  }
};

TEST_F(TableLoadTest, RecordsAreKeyedAndKeepTheOrderOfTheText) {
  // The ids are neither ascending nor descending, so a table that sorted its records would fail.
  const DataGameCfg& table = Load(R"([{"id": 5, "str": "five"}, {"id": -1, "str": "minus"}, {"id": 2}])");
  EXPECT_EQ(Ids(table), (std::vector<std::int32_t>{5, -1, 2}));
  ASSERT_TRUE(table.GetData(5));
  // The number and its text find the same record object, not two equal copies.
  EXPECT_EQ(table.GetData(5), table.GetData("5"));
  EXPECT_EQ(table.GetData(5)->str, "five");
  EXPECT_EQ(table.GetData(-1), table.GetData("-1"));
  EXPECT_EQ(table.GetData(9), nullptr);
  EXPECT_EQ(table.GetDic().Count(), 3u);
  EXPECT_EQ(&DataGameCfg::Instance(), &table) << "loaded once";
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(TableLoadTest, AnEmptyListIsAnEmptyTableWithoutAnError) {
  EXPECT_TRUE(Load("[]").GetAllData().empty());
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(TableLoadTest, ARepeatedKeyKeepsTheRecordsBeforeIt) {
  const DataGameCfg& table = Load(R"([{"id": 1}, {"id": 2}, {"id": 1}, {"id": 4}])");
  // The third record repeats key 1 and ends the load there, so record 4 is left out too, although
  // its own key is new.
  EXPECT_EQ(Ids(table), (std::vector<std::int32_t>{1, 2}));
  EXPECT_TRUE(log.Contains("DataGameCfg", engine::LogLevel::Error));
  EXPECT_TRUE(log.Contains("\"1\" is repeated"));
}

// A text that is not a list loads nothing; a record that cannot be read keeps those before it.
TEST_F(TableLoadTest, DamagedTextsKeepTheRecordsBeforeTheFaultAndAreLogged) {
  const std::vector<std::pair<std::string, std::vector<std::int32_t>>> damaged = {
      {R"([{"id": 1}, {"id": "two"}, {"id": 3}])", {1}},  // a field of the wrong kind
      {R"([{"id": 1}, {"id": 2}, null, {"id": 4}])", {1, 2}},  // a null record
      {R"([{"id": 1}, {"li_i": [1, true]}])", {1}},     // a list with an element of the wrong kind
      {R"({"id": 1})", {}},                            // not a list
      {R"([{"id": 1}, {"id": 2)", {}},                 // cut short
  };
  for (const auto& [text, kept] : damaged) {
    const int errors = log.ErrorCount();
    EXPECT_EQ(Ids(Load(text)), kept) << text;
    EXPECT_EQ(log.ErrorCount(), errors + 1) << text;
  }
  EXPECT_TRUE(log.Contains("table DataGameCfg", engine::LogLevel::Error));
}

// Texts that would throw mid-parse or exhaust the stack when a member is printed in a message
// are one logged failure that names the record and the field.
TEST_F(TableLoadTest, AnOutOfRangeNumberOrDeepNestingIsLoggedNamingTheRecordAndField) {
  struct Case {
    std::string text, line;
  };
  const std::string deep = std::string(90000, '[') + std::string(90000, ']');
  for (const Case& c : std::vector<Case>{
           {R"([{"id": 1}, {"id": 2, "dou": 1e400}])", "record 2: field \"dou\": a number out of range"},
           {R"([{"id": 1}, {"id": 2, "li_i": )" + deep + "}]", "record 2: field \"li_i\": nested deeper than 64"},
           {deep, "record 1: nested deeper than 64"}}) {
    engine::LogCapture lines;
    EXPECT_TRUE(Load(c.text).GetAllData().empty()) << c.line;
    EXPECT_TRUE(lines.Contains("table DataGameCfg could not be read whole (" + c.line, engine::LogLevel::Error))
        << c.line;
  }
}

TEST_F(TableLoadTest, ATextScrambledWithAnotherKeyOrMissingIsLoggedAndEmpty) {
  // Does not go through Load, which would put a readable table in place.
  engine = std::make_unique<engine::Engine>(engine::EngineOptions{{}, assets.Root()});
  assets.Raw("resources/Table/DataGameCfg.txt",
             Common::TextScrambler::ScrambleUtf8(R"([{"id": 1}])", "other"));
  EXPECT_TRUE(DataGameCfg::Instance().GetAllData().empty());
  EXPECT_TRUE(Common::Table::TBL_Audio::Instance().GetAllData().empty());
  EXPECT_TRUE(log.Contains("内部资源为空！ Table/TBL_Audio", engine::LogLevel::Error));
  // One error for each of the two tables: the one that cannot be read and the one that has no
  // asset.
  EXPECT_EQ(log.ErrorCount(), 2);
}

TEST(SimpleClassName, DropsTheNamespaces) {
  EXPECT_EQ(Common::SimpleClassName<Common::Table::TBL_Audio>(), "TBL_Audio");
  // The full name of std::string may carry namespaces inside its template arguments too, and those
  // must go as well.
  EXPECT_EQ(Common::SimpleClassName<std::string>().find("::"), std::string::npos);
  EXPECT_EQ(DataGameCfg::TableName(), "DataGameCfg");
}

}  // namespace
