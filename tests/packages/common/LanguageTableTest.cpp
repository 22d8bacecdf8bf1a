#include "engine/boot/Engine.h"
#include "engine/core/LogCapture.h"
#include "packages/common/TBL_Language.h"
#include "tests/support/TableAssets.h"

#include <gtest/gtest.h>

using Common::Table::TBL_Language;

namespace {

class LanguageTableTest : public ::testing::Test {
 protected:
  testsupport::TableAssets assets;
  engine::Engine engine{engine::EngineOptions{{}, assets.Root()}};
  engine::LogCapture log;

  void SetUp() override {
    assets.Table("TBL_Language", R"([
      {"Key": "Win_1", "English": "Level Complete!", "French": "Niveau terminé !", "Indonesian": "Level Selesai!", "Module": "Win"},
      {"Key": "Other_2", "English": "Reach level {0} to cash out {1}!", "Module": "Game"}
    ])");
  }
};

TEST_F(LanguageTableTest, TextsComeInTheCurrentOrAGivenLanguageWithEnglishAsTheFallback) {
  const TBL_Language& table = TBL_Language::Instance();
  EXPECT_EQ(table.languageKey, 1);
  EXPECT_EQ(table.GetLanguage("Win_1"), "Level Complete!");
  EXPECT_EQ(table.GetLanguage("Win_1", 5), "Niveau terminé !");
  EXPECT_EQ(table.GetLanguage("Win_1", 14), "Level Selesai!");
  EXPECT_EQ(table.GetLanguage("Win_1", 0), "Win_1");
  EXPECT_EQ(table.GetLanguage("Win_1", 3), "") << "a column left empty reads empty";
  for (int other : {1, 15, -2}) EXPECT_EQ(table.GetLanguage("Win_1", other), "Level Complete!") << other;
  EXPECT_EQ(table.GetLanguage("Other_2", std::vector<std::string>{"17", "$10"}), "Reach level 17 to cash out $10!");
  EXPECT_EQ(table.GetData("Win_1")->Module, "Win");
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(LanguageTableTest, AMissingKeyShowsAPlaceholderAndIsLogged) {
  const TBL_Language& table = TBL_Language::Instance();
  EXPECT_EQ(table.GetLanguage("abc"), "Null_abc");
  EXPECT_TRUE(log.Contains("Null Language abc", engine::LogLevel::Error));
  EXPECT_EQ(table.GetLanguage("abc", std::vector<std::string>{"x", "y"}), "Nullx_abc");
  EXPECT_EQ(log.ErrorCount(), 2);
}

}  // namespace
