/*
 * Checks how a settings store layers its values: a default registered with SetDefault lies below a
 * value from a file or from Set, whichever came first. Most cases start from a bare Settings, add
 * two defaults through the shared helper, then load text or a file and read keys back. One case
 * goes through an App instead, and there the settings file has to be written before the App is
 * built.
 */
#include "engine/core/App.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Settings.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

using engine::LogCapture;
using engine::Settings;

namespace {

// Keys as a layer above would register them.
void AddDefaults(Settings& settings) {
  settings.SetDefault("timeUrl", "https://time.example/now");
  settings.SetDefault("adKey", "built-in");
}

TEST(Settings, TheEngineBuildsInNoKeysOfTheLayersAbove) {
  Settings settings;
  // With a second argument, Get returns that fallback for a key that has no value from any layer.
  for (const char* key : {"tableKey", "levelKey"}) EXPECT_EQ(settings.Get(key, "none"), "none") << key;
  AddDefaults(settings);
  EXPECT_EQ(settings.Get("timeUrl"), "https://time.example/now");
  EXPECT_EQ(settings.Get("unknown", "fallback"), "fallback");
}

TEST(Settings, FileAndSetWinOverDefaultsRegisteredBeforeOrAfterThem) {
  testsupport::TempDir dir;
  std::ofstream(dir.Path() / "settings.json") << R"({"timeUrl": "http://127.0.0.1/t", "extra": "x"})";
  engine::App app({.headless = true, .dataDir = dir.Path(), .settingsFile = {}, .seed = 1});
  Settings& settings = app.GetSettings();
  AddDefaults(settings);  // as the game does at start-up, after the App read the file
  EXPECT_EQ(settings.Get("timeUrl"), "http://127.0.0.1/t");
  EXPECT_EQ(settings.Get("adKey"), "built-in");
  EXPECT_EQ(settings.Get("extra"), "x");
  settings.Set("adKey", "asked for");
  // A default registered late may not displace a value given by Set.
  settings.SetDefault("adKey", "built-in again");
  EXPECT_EQ(settings.Get("adKey"), "asked for");
}

TEST(Settings, DamagedTextKeepsTheDefaults) {
  // Valid JSON is not enough: besides cut-off and empty text, an array or a bare string at the
  // root is refused too, with one error each.
  for (const char* text : {"{\"timeUrl\": ", "[\"timeUrl\", \"abcde\"]", "", "\"abcde\""}) {
    Settings settings;
    AddDefaults(settings);
    LogCapture log;
    EXPECT_FALSE(settings.LoadText(text, "test")) << text;
    EXPECT_EQ(settings.Get("timeUrl"), "https://time.example/now") << text;
    EXPECT_EQ(log.ErrorCount(), 1) << text;
  }
}

TEST(Settings, ValueThatIsNotATextIsIgnoredAndTheRestApplies) {
  Settings settings;
  AddDefaults(settings);
  LogCapture log;
  // A wrongly typed value costs only its own key: 5 is skipped with an error naming it, while the
  // load still returns true.
  EXPECT_TRUE(settings.LoadText(R"({"timeUrl": 5, "adKey": "qwertyui"})", "test"));
  EXPECT_EQ(settings.Get("timeUrl"), "https://time.example/now");
  EXPECT_EQ(settings.Get("adKey"), "qwertyui");
  EXPECT_TRUE(log.Contains("timeUrl", engine::LogLevel::Error));
}

TEST(Settings, MissingFileIsNoError) {
  Settings settings;
  AddDefaults(settings);
  LogCapture log;
  // The result is false as for damaged text, but no error is logged.
  EXPECT_FALSE(settings.LoadFile("/nonexistent/decant/settings.json"));
  EXPECT_EQ(settings.Get("adKey"), "built-in");
  EXPECT_EQ(log.ErrorCount(), 0);
}

}  // namespace
