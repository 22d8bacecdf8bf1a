#include "engine/boot/Engine.h"
#include "packages/common/util/CommonSettings.h"
#include "packages/common/language/TBL_LangaugeType.h"
#include "packages/common/language/TBL_Language.h"
#include "packages/exchange/TBL_Exchange_Language.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <regex>
#include <set>
#include <string>
#include <vector>

using Common::Table::TBL_Language;
using Exchange::Table::TBL_Exchange_Language;

namespace {

constexpr int kEnglish = 1, kLast = 14;

// Texts that rightly stay as they are in English in some languages.
const std::set<std::string> kSameInOtherLanguages{"OK", "Level {0}", "Vibration"};

// The placeholders ("{0}") and rich-text tags ("<color=#FFF562>") of a text, sorted.
std::vector<std::string> Markers(const std::string& text) {
  static const std::regex marker(R"(\{\d+\}|<[^<>]+>)");
  std::vector<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), marker); it != std::sregex_iterator(); ++it)
    found.push_back(it->str());
  std::sort(found.begin(), found.end());
  return found;
}

bool Blank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// Every key of a shipped table in every language: filled, with the English text's placeholders
// and tags, and translated unless the word rightly stays the same.
template <typename Table>
void CheckEveryColumn(const Table& table) {
  ASSERT_GT(table.GetDic().Count(), 0u);
  for (const auto& [key, record] : table.GetDic()) {
    const std::string& english = record.GetLanguage(kEnglish);
    ASSERT_FALSE(Blank(english)) << key;
    for (int language = kEnglish + 1; language <= kLast; ++language) {
      const std::string& text = record.GetLanguage(language);
      const std::string where = key + " in language " + std::to_string(language);
      EXPECT_FALSE(Blank(text)) << where;
      EXPECT_EQ(Markers(text), Markers(english)) << where << ": " << text;
      if (!kSameInOtherLanguages.contains(english)) {
        EXPECT_NE(text, english) << where << " is the English text";
      }
    }
  }
}

// The shipped tables, unscrambled with the built-in table key.
class LanguageTextsTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  void SetUp() override { Common::RegisterCommonSettings(engine.GetApp().GetSettings()); }
};

TEST_F(LanguageTextsTest, EveryGameTextIsWrittenInEveryLanguage) { CheckEveryColumn(TBL_Language::Instance()); }

TEST_F(LanguageTextsTest, EveryExchangeTextIsWrittenInEveryLanguage) {
  CheckEveryColumn(TBL_Exchange_Language::Instance());
}

// One word for one thing: the buttons that do the same are labelled alike in both tables, and the
// help names the claim button as it is written.
TEST_F(LanguageTextsTest, EachLanguageNamesTheSameThingTheSameWay) {
  const TBL_Language& game = TBL_Language::Instance();
  const TBL_Exchange_Language& exchange = TBL_Exchange_Language::Instance();
  for (int language = kEnglish; language <= kLast; ++language) {
    const std::string claim = exchange.GetLanguage("Item_1", language);
    EXPECT_EQ(game.GetLanguage("Win_2", language), claim) << language;
    EXPECT_NE(exchange.GetLanguage("Instructions_2", language).find(claim), std::string::npos) << language;
    EXPECT_EQ(game.GetLanguage("Game_4", language), exchange.GetLanguage("CashOut_1", language)) << language;
    EXPECT_EQ(game.GetLanguage("Common_1", language), exchange.GetLanguage("Approval_3", language)) << language;
  }
}

TEST(LanguageMarkers, PlaceholdersAndTagsAreFoundWhereverTheyStand) {
  EXPECT_EQ(Markers("Reach level {0} to cash out {1}!"), (std::vector<std::string>{"{0}", "{1}"}));
  EXPECT_EQ(Markers("{1} خلال {0}"), (std::vector<std::string>{"{0}", "{1}"}));
  EXPECT_EQ(Markers("Win <color=#FFF562>{0}</color>"), (std::vector<std::string>{"</color>", "<color=#FFF562>", "{0}"}));
  EXPECT_NE(Markers("Win {0}"), Markers("Win {0} {0}"));
}

}  // namespace
