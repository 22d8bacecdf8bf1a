#include "engine/core/App.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Settings.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

using engine::LogCapture;
using engine::Settings;

namespace {

TEST(Settings, BuiltInKeys) {
  Settings settings;
  EXPECT_EQ(settings.Get(Settings::kTableKey), "tqmwz");
  EXPECT_EQ(settings.Get(Settings::kLevelKey), "kvbaxreo");
  EXPECT_EQ(settings.Get("unknown", "fallback"), "fallback");
}

TEST(Settings, FileInTheDataFolderOverridesDefaults) {
  testsupport::TempDir dir;
  std::ofstream(dir.Path() / "settings.json") << R"({"tableKey": "abcde", "timeUrl": "http://127.0.0.1/t"})";
  engine::App app({.headless = true, .dataDir = dir.Path(), .settingsFile = {}, .seed = 1});
  EXPECT_EQ(app.GetSettings().Get(Settings::kTableKey), "abcde");
  EXPECT_EQ(app.GetSettings().Get(Settings::kLevelKey), "kvbaxreo");
  EXPECT_EQ(app.GetSettings().Get("timeUrl"), "http://127.0.0.1/t");
}

TEST(Settings, DamagedTextKeepsTheDefaults) {
  for (const char* text : {"{\"tableKey\": ", "[\"tableKey\", \"abcde\"]", "", "\"abcde\""}) {
    Settings settings;
    LogCapture log;
    EXPECT_FALSE(settings.LoadText(text, "test")) << text;
    EXPECT_EQ(settings.Get(Settings::kTableKey), "tqmwz") << text;
    EXPECT_EQ(log.ErrorCount(), 1) << text;
  }
}

TEST(Settings, ValueThatIsNotATextIsIgnoredAndTheRestApplies) {
  Settings settings;
  LogCapture log;
  EXPECT_TRUE(settings.LoadText(R"({"tableKey": 5, "levelKey": "qwertyui"})", "test"));
  EXPECT_EQ(settings.Get(Settings::kTableKey), "tqmwz");
  EXPECT_EQ(settings.Get(Settings::kLevelKey), "qwertyui");
  EXPECT_TRUE(log.Contains("tableKey", engine::LogLevel::Error));
}

TEST(Settings, MissingFileIsNoError) {
  Settings settings;
  LogCapture log;
  EXPECT_FALSE(settings.LoadFile("/nonexistent/decant/settings.json"));
  EXPECT_EQ(settings.Get(Settings::kTableKey), "tqmwz");
  EXPECT_EQ(log.ErrorCount(), 0);
}

}  // namespace
