/*
 * Starts the program under chosen locales and reads the language and the sound switches from its
 * dumps. The first start on an empty data folder derives the language from LANG and stores it;
 * later starts read the stored choice, so a test that needs a first start must delete the folder
 * beforehand.
 */
#include "DecantFixture.h"

#include "tests/support/ScopedEnv.h"

namespace {

using testsupport::ScopedEnv;

// Runs with a locale as the desktop sets it; the data folder is kept between runs of one test.
class LanguageAndSoundTest : public DecantTest {
 protected:
  // Held for the whole test: LC_ALL and LC_MESSAGES rank above LANG, so a value from the desktop
  // would override the one a test sets.
  ScopedEnv all{"LC_ALL", nullptr}, messages{"LC_MESSAGES", nullptr};

  // Without a dump this returns a null value, whose fields compare unequal to the expected ones,
  // so the test fails instead of reading past an empty list.
  nlohmann::json StartWith(const char* lang) {
    ScopedEnv locale("LANG", lang);
    Outcome run = Decant("frames 320\ndump\n");
    EXPECT_EQ(run.status, 0) << run.err;
    auto dumps = Dumps(run.out);
    return dumps.empty() ? nlohmann::json() : dumps[0];
  }
};

TEST_F(LanguageAndSoundTest, TheFirstStartTakesTheLocalesLanguageAndLaterStartsKeepIt) {
  EXPECT_EQ(StartWith("ar_EG.UTF-8")["language"], "Arabic");
  EXPECT_EQ(StartWith("fr_FR.UTF-8")["language"], "Arabic") << "the stored choice holds";
  fs::remove_all(dir / "data");
  EXPECT_EQ(StartWith("ko_KR.UTF-8")["language"], "English") << "no Korean column";
}

TEST_F(LanguageAndSoundTest, LocalesMapToTheirColumnsOnAFreshDataFolder) {
  struct Case {
    const char* lang;
    const char* language;
  } cases[] = {{"hi_IN.UTF-8", "Hindi"}, {"ja_JP.UTF-8", "Japanese"}, {"fa_IR.UTF-8", "English"}};
  for (const Case& c : cases) {
    fs::remove_all(dir / "data");
    EXPECT_EQ(StartWith(c.lang)["language"], c.language) << c.lang;
  }
}

TEST_F(LanguageAndSoundTest, TheLanguageCommandChangesTheLanguageLiveAndTheChoiceIsKept) {
  // Stays set during the runs, so falling back to the locale would show as Japanese.
  ScopedEnv locale("LANG", "ja_JP.UTF-8");
  Outcome run = Decant("frames 30\nopen-view UISample\nlanguage Arabic\ndump\nlanguage Iran\ndump\n");
  ASSERT_EQ(run.status, 0) << run.err;
  auto dumps = Dumps(run.out);
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_EQ(dumps[0]["language"], "Arabic");
  EXPECT_EQ(dumps[1]["language"], "Iran");
  EXPECT_EQ(StartWith("ja_JP.UTF-8")["language"], "Iran") << "the change is stored";
  Outcome bad = Decant("language Klingon\n");
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("no language is named Klingon"), std::string::npos) << bad.err;
}

TEST_F(LanguageAndSoundTest, TheGameStartsWithEverySwitchOnAndTheMusicPlaying) {
  nlohmann::json dump = StartWith("C.UTF-8");
  EXPECT_EQ(dump["music"], true);
  EXPECT_EQ(dump["sound"], true);
  EXPECT_EQ(dump["vibrate"], true);
  EXPECT_EQ(dump["playing"], nlohmann::json::array({"Music"}));
}

}  // namespace
