/*
 * Checks two language tables that look up texts by key and by a numbered language. The first
 * access to a table settles its language: a stored choice wins, otherwise the device's locale is
 * matched and the result stored. Both tables share that stored entry, but each keeps its own
 * current value and re-labels through its own package's facade. The tests therefore prepare the
 * environment and the saves before they first call Instance.
 */
#include "engine/boot/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/ui/Text.h"
#include "packages/common/model/AppFace.h"
#include "packages/common/language/LanguageMgr.h"
#include "packages/common/language/TBL_Language.h"
#include "packages/exchange/AppFace.h"
#include "packages/exchange/TBL_Exchange_Language.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TableAssets.h"

#include <gtest/gtest.h>

using Common::Table::TBL_Language;
using Exchange::Table::TBL_Exchange_Language;

namespace {

// Counts the re-labellings asked of a facade.
template <typename Face>
class RefreshCount : public Face {
 public:
  // Replaces the facade's own re-labelling, so a test sees how often it was asked for without any
  // interface present.
  void RefreshLanguage() override { ++refreshes; }
  int refreshes = 0;
};

// Both tables on a fresh store, on a device whose locale each test sets (English unless told).
class LanguageTableTest : public ::testing::Test {
 protected:
  testsupport::TableAssets assets;
  // Built from the root of assets, so assets has to stay declared above it.
  engine::Engine engine{engine::EngineOptions{{}, assets.Root()}};
  engine::LogCapture log;
  // LC_ALL and LC_MESSAGES outrank LANG, so they are cleared to let LANG alone decide, whatever
  // the machine running the tests has set.
  testsupport::ScopedEnv all{"LC_ALL", nullptr}, messages{"LC_MESSAGES", nullptr}, lang{"LANG", "C.UTF-8"};

  void SetUp() override {
    assets.Table("TBL_Language", R"([
      {"Key": "Win_1", "English": "Level Complete!", "French": "Niveau terminé !", "Indonesian": "Level Selesai!", "Module": "Win"},
      {"Key": "Other_2", "English": "Reach level {0} to cash out {1}!", "French": "Atteins le niveau {0} pour retirer {1} !", "Module": "Game"}
    ])");
    assets.Table("TBL_Exchange_Language", R"([
      {"Key": "Item_1", "English": "Claim", "Japanese": "受け取る"}
    ])");
  }
  // A result of -1 means that nothing has been stored yet.
  int Stored() { return engine.Saves().GetInt("LanguageKey", -1); }
};

TEST_F(LanguageTableTest, TextsComeInTheCurrentOrAGivenLanguageWithEnglishAsTheFallback) {
  const TBL_Language& table = TBL_Language::Instance();
  EXPECT_EQ(table.languageKey, 1);
  EXPECT_EQ(table.GetLanguage("Win_1"), "Level Complete!");
  EXPECT_EQ(table.GetLanguage("Win_1", 5), "Niveau terminé !");
  EXPECT_EQ(table.GetLanguage("Win_1", 14), "Level Selesai!");
  // Language 0 gives the key itself, which is different from the English fallback for values
  // outside the known languages.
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
  // The overload with arguments has its own placeholder text, and each failed lookup logs one
  // error, hence the count of 2 below.
  EXPECT_EQ(table.GetLanguage("abc", std::vector<std::string>{"x", "y"}), "Nullx_abc");
  EXPECT_EQ(log.ErrorCount(), 2);
}

TEST_F(LanguageTableTest, TheFirstRunTakesTheDevicesLanguageAndStoresIt) {
  // The locale has to be in place before Instance is first called, since that call settles the
  // language.
  testsupport::ScopedEnv french("LANG", "fr_FR.UTF-8");
  const TBL_Language& table = TBL_Language::Instance();
  EXPECT_EQ(table.languageKey, 5);
  EXPECT_EQ(Stored(), 5);
  EXPECT_TRUE(log.Contains("Language= System:French    Cur:French", engine::LogLevel::Debug));
  EXPECT_EQ(table.GetLanguage("Win_1"), "Niveau terminé !");
  EXPECT_EQ(table.GetLanguage("Other_2", std::vector<std::string>{"17", "10 €"}), "Atteins le niveau 17 pour retirer 10 € !");
  EXPECT_EQ(TBL_Exchange_Language::Instance().languageKey, 5) << "the other table reads the stored choice";
}

// Plain "zh" names neither of the two Chinese variants and ends up in English too.
TEST_F(LanguageTableTest, ADeviceLanguageWithoutAColumnIsEnglishAndStored) {
  for (const char* locale : {"ko_KR.UTF-8", "zh", "fa_IR.UTF-8", "C"}) {
    testsupport::ScopedEnv device("LANG", locale);
    // Each locale gets a new engine so that the choice is made again instead of being kept from
    // the round before.
    engine::Engine fresh{engine::EngineOptions{{}, assets.Root()}};
    EXPECT_EQ(TBL_Language::Instance().languageKey, 1) << locale;
    EXPECT_EQ(fresh.Saves().GetInt("LanguageKey", -1), 1) << locale;
  }
}

TEST_F(LanguageTableTest, AStoredChoiceHoldsWhateverTheDeviceSaysNow) {
  engine.Saves().SetInt("LanguageKey", 3);
  testsupport::ScopedEnv french("LANG", "fr_FR.UTF-8");
  EXPECT_EQ(TBL_Language::Instance().languageKey, 3);
  EXPECT_EQ(TBL_Exchange_Language::Instance().GetLanguage("Item_1"), "受け取る");
  EXPECT_EQ(Stored(), 3);
}

TEST_F(LanguageTableTest, AStoredValueThatIsNoLanguageShowsEveryTextInEnglish) {
  // The value is one past the last language, 14. It is neither corrected nor replaced by the
  // device's language.
  engine.Saves().SetInt("LanguageKey", 15);
  const TBL_Language& table = TBL_Language::Instance();
  EXPECT_EQ(table.languageKey, 15) << "used unchanged";
  EXPECT_EQ(table.GetLanguage("Win_1"), "Level Complete!");
  EXPECT_TRUE(log.Contains("Cur:15", engine::LogLevel::Debug));
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(LanguageTableTest, ChangingTheLanguageStoresItAndOnlyTheChangeReLabels) {
  RefreshCount<Common::AppFace> common;
  RefreshCount<Exchange::AppFace> exchange;
  Common::AppFace::Self().AssembleAppFace(&common);
  Exchange::AppFace::Self().AssembleAppFace(&exchange);
  TBL_Language& table = TBL_Language::Instance();
  // SetLanguageKey stores the value without asking for new labels; ChangeLanguage does both.
  table.SetLanguageKey(5);
  EXPECT_EQ(Stored(), 5);
  EXPECT_EQ(common.refreshes, 0);
  table.ChangeLanguage(14);
  EXPECT_EQ(table.GetLanguage("Win_1"), "Level Selesai!");
  EXPECT_EQ(common.refreshes, 1);
  EXPECT_EQ(exchange.refreshes, 0);
  // The test switch steps to the next language and wraps from 14 to 1. Values outside 1 to 14 stay
  // as they are.
  struct Step {
    int from, to;
  } steps[] = {{14, 1}, {1, 2}, {0, 0}, {15, 15}};
  for (const Step& s : steps) {
    // Written straight to the field, this neither stores nor re-labels, so the checks below see
    // the effect of the switch alone.
    table.languageKey = s.from;
    table.ChangeLanguageTest();
    EXPECT_EQ(table.languageKey, s.to) << s.from;
    EXPECT_EQ(Stored(), s.to) << s.from;
  }
  // One from ChangeLanguage and one from each of the four steps, including the two that left the
  // value unchanged.
  EXPECT_EQ(common.refreshes, 5);
  TBL_Exchange_Language::Instance().ChangeLanguage(3);
  EXPECT_EQ(exchange.refreshes, 1) << "each table re-labels through its own package";
  EXPECT_EQ(table.languageKey, 15) << "and changes only itself";
  // The stored entry is shared, so the exchange table's choice of 3 replaces the 15 stored before.
  EXPECT_EQ(TBL_Language::DB_LanguageKey(), 3);
  // The counters are locals, so both facades are pointed back at themselves before those objects
  // go out of scope.
  Common::AppFace::Self().AssembleAppFace(&Common::AppFace::Self());
  Exchange::AppFace::Self().AssembleAppFace(&Exchange::AppFace::Self());
}

TEST_F(LanguageTableTest, TheInterfaceDrawsInTheLanguageSettledOrSet) {
  testsupport::ScopedEnv arabic("LANG", "ar_EG.UTF-8");
  TBL_Language& table = TBL_Language::Instance();
  EXPECT_EQ(engine::ui::Text::InterfaceLanguage(), "ar") << "settled at the first start";
  struct Case {
    int value;
    const char* tag;
  } cases[] = {{2, "zh-Hans"}, {11, "zh-Hant"}, {3, "ja"}, {10, "hi"}, {13, "fa"}, {7, "pt-BR"}, {15, "en"}, {0, "en"}};
  // Besides storing the value, SetLanguageKey must pass the matching tag on to the text drawing; 0
  // and 15 have no language and draw as English.
  for (const Case& c : cases) {
    table.SetLanguageKey(c.value);
    EXPECT_EQ(engine::ui::Text::InterfaceLanguage(), c.tag) << c.value;
  }
}

// No facade is assembled here, so the lookup does not reach the table, although the key exists
// there.
TEST_F(LanguageTableTest, LanguageMgrAsksTheCommonFacade) {
  EXPECT_EQ(Common::LanguageMgr::Instance().GetLanguage("Win_1"), "") << "the holder's default";
}

}  // namespace
