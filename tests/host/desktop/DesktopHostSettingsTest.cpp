// The desktop host's settings: the kinds each key takes, the settings file checked at start, the
// script's changes over the file's, and a headless run's ads that take no time.
#include "engine/core/LogCapture.h"
#include "engine/core/Settings.h"
#include "host/desktop/DesktopHostSettings.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using host::DesktopHostSettings;

TEST(DesktopHostSettings, EachKeyTakesValuesOfItsKindOnly) {
  struct Case {
    const char* key;
    const char* value;
    bool good;
  };
  // The values sit around the limits: fillRate takes 0 to 1, so "1" passes and "1.5" and "nan" do
  // not. A delay also takes "never", which ad.seconds refuses, and "3s" fails because a number may
  // carry no unit.
  const Case cases[] = {
      {"rewarded.ready", "true", true},   {"rewarded.ready", "false", true},  {"rewarded.ready", "yes", false},
      {"rewarded.ready", "True", false},  {"fillRate", "0.25", true},         {"fillRate", "1", true},
      {"fillRate", "1.5", false},         {"fillRate", "-0.1", false},        {"fillRate", "nan", false},
      {"ad.seconds", "0", true},          {"ad.seconds", "2.5", true},        {"ad.seconds", "never", false},
      {"ad.seconds", "1e9", false},       {"userType.delay", "never", true},  {"userType.delay", "-1", false},
      {"country", "fr", true},            {"country", "FRA", false},          {"country", "1A", false},
      {"userType", "anything at all", true}, {"openAd.delay", "3s", false},   {"no.such", "true", false},
  };
  for (const Case& c : cases) {
    const auto fault = DesktopHostSettings::Check(c.key, c.value);
    EXPECT_EQ(!fault, c.good) << c.key << " = " << c.value;
    if (fault) {
      // The fault has to name the key, so that whoever wrote the value can find it.
      EXPECT_NE(fault->find(c.key), std::string::npos) << *fault;
    }
  }
}

TEST(DesktopHostSettings, TheSettingsFileIsRefusedNamingTheFirstKeyOfTheWrongKind) {
  testsupport::TempDir dir;
  const auto file = dir.Path() / "settings.json";
  struct Case {
    const char* text;
    const char* named;  // empty: accepted
  };
  // Host values must be JSON strings: a bare true or 5 is refused even though the same text in
  // quotes would pass.
  const Case cases[] = {
      {R"({"host.rewarded.ready": "false", "host.fillRate": "0.5", "tableKey": "x"})", ""},
      {R"({"host.fillRate": "half"})", "host.fillRate"},
      {R"({"host.rewarded.ready": true})", "host.rewarded.ready"},
      {R"({"host.ad.seconds": 5})", "host.ad.seconds"},
      {R"({"rewarded.ready": "maybe"})", ""},  // not a host key: the host does not read it
      {"not json", ""},                        // the App reports a damaged file
  };
  for (const Case& c : cases) {
    // The temporary stream closes at the end of this statement, so the text is written out before
    // CheckFile reads it; opening it again drops the previous case's text.
    std::ofstream(file) << c.text;
    const auto fault = DesktopHostSettings::CheckFile(file);
    EXPECT_EQ(!fault, std::string(c.named).empty()) << c.text;
    if (fault) {
      EXPECT_NE(fault->find(std::string("\"") + c.named + "\""), std::string::npos) << *fault;
    }
  }
  // A missing file is no fault, so the host can start without one.
  EXPECT_FALSE(DesktopHostSettings::CheckFile(dir.Path() / "missing.json"));
}

TEST(DesktopHostSettings, TheScriptWinsOverTheFileAndAHeadlessAdTakesNoTimeUnlessTheScriptSaysSo) {
  engine::Settings file;
  file.Set("host.ad.seconds", "7");
  file.Set("host.fillRate", "0.5");
  // Both look values up in `file` when asked, as the late change to fillRate below shows, so it
  // has to outlive them. The flag marks a headless run.
  DesktopHostSettings windowed(file, false), headless(file, true);
  EXPECT_EQ(windowed.Number("ad.seconds"), 7);
  // Headless puts 0 in place of the file's 7, but for the ad's length only: fillRate still comes
  // from the file.
  EXPECT_EQ(headless.Number("ad.seconds"), 0);
  EXPECT_EQ(headless.Number("fillRate"), 0.5);
  headless.Set("ad.seconds", "3");
  EXPECT_EQ(headless.Number("ad.seconds"), 3);
  EXPECT_TRUE(windowed.Truth("rewarded.ready"));
  EXPECT_FALSE(windowed.Truth("openAd.ready"));
  windowed.Set("userType.delay", "never");
  // "never" comes back as no number at all, so a caller must tell it apart from a delay of 0.
  EXPECT_EQ(windowed.Number("userType.delay"), std::nullopt);
  EXPECT_EQ(windowed.Text("userType"), "0");
  file.Set("host.fillRate", "lots");  // set by code past the checks: the built-in value holds
  // The bad value is noticed when it is read, not when it is set, so the capture only has to start
  // before the lookup.
  engine::LogCapture log(engine::LogLevel::Error);
  EXPECT_EQ(windowed.Number("fillRate"), 1);
  EXPECT_TRUE(log.Contains("fillRate"));
}

}  // namespace
