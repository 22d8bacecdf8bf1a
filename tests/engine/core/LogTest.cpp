/*
 * Checks how Log fills placeholders, filters lines and picks where they go. Log's settings are
 * static, so each test has to leave them as it found them. A LogCapture takes the lines while it
 * lives and then hands back to the capture before it, or to standard error. An App bounds settings
 * in the same way: what was changed during its life is undone when it ends.
 */
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Log;
using engine::LogCapture;
using engine::LogLevel;

namespace {

TEST(Log, FillsNumberedPlaceholders) {
  LogCapture log;
  Log::Debug("{0} and {1}", "a", 2);
  // Numbers pick arguments in any order and more than once: {1} is 2.5 and {0} is x, giving
  // "2.5x2.5".
  Log::Debug("{1}{0}{1}", 'x', 2.5);
  Log::Debug("no placeholders");
  Log::Debug("{0} left open {", 1);  // malformed: written as it stands
  // A number with no argument behind it stays in the text as written.
  Log::Debug("{3} missing", 1);
  std::vector<std::string> texts;
  for (const auto& line : log.Lines()) texts.push_back(line.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"a and 2", "2.5x2.5", "no placeholders", "{0} left open {",
                                             "{3} missing"}));
}

TEST(Log, CaptureKeepsLevelsAndCounts) {
  LogCapture log;
  Log::Debug("loaded {0}", "Table");
  Log::Error("failed {0}", "Audio");
  EXPECT_TRUE(log.Contains("loaded Table", LogLevel::Debug));
  // Given a level, Contains matches lines of that level only; without one, any level will do.
  EXPECT_FALSE(log.Contains("loaded Table", LogLevel::Error));
  EXPECT_TRUE(log.Contains("Audio"));
  EXPECT_EQ(log.ErrorCount(), 1);
}

TEST(Log, SwitchedOffWritesNothing) {
  LogCapture log;
  Log::SetEnabled(false);
  Log::Debug("hidden {0}", 1);
  Log::Error("hidden too");
  EXPECT_FALSE(Log::Enabled());
  // No App is there to undo the switch, so without this line later tests would log nothing.
  Log::SetEnabled(true);
  EXPECT_TRUE(log.Lines().empty());
  Log::Debug("visible");
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(Log, EndedCaptureHandsBackToStandardError) {
  { LogCapture log; }
  ::testing::internal::CaptureStderr();
  Log::Error("to stderr {0}", 7);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[error] to stderr 7\n");
}

TEST(Log, DebugLinesReachStandardErrorOnlyWhenAsked) {
  ::testing::internal::CaptureStderr();
  // Without a capture the default level drops debug lines, so only the error below is printed.
  Log::Debug("level list {0}", "[...]");
  Log::Error("cannot read {0}", "Level.txt");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[error] cannot read Level.txt\n");
  // Made before SetLevel so that the changed level ends with this App and does not leak into later
  // tests.
  engine::App app;
  Log::SetLevel(LogLevel::Debug);
  ::testing::internal::CaptureStderr();
  Log::Debug("asked for");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[debug] asked for\n");
}

TEST(Log, NestedCapturesHandBackToTheOuterOne) {
  LogCapture outer;
  Log::Error("first");
  {
    // Lines go to the innermost capture alone; the outer one gets no copy.
    LogCapture inner;
    Log::Error("inner");
    EXPECT_TRUE(inner.Contains("inner"));
  }
  Log::Debug("second");
  std::vector<std::string> texts;
  for (const auto& line : outer.Lines()) texts.push_back(line.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"first", "second"}));
}

TEST(Log, DebugLinesSwitchedOffStayOffUnlessKeptAndErrorsStillShow) {
  LogCapture log;
  {
    engine::App app;
    Log::Debug("before");
    {
      LogCapture inner;
      // Called while a capture is active to show that the switch belongs to the App: it outlasts
      // this capture and also applies to the next.
      Log::SwitchDebugOff();
    }
    LogCapture later;
    Log::Debug("after");
    Log::Error("an error");
    EXPECT_TRUE(Log::DebugSwitchedOff()) << "the capture ending did not switch them on again";
    EXPECT_FALSE(later.Contains("after")) << "nor does a capture made later";
    EXPECT_TRUE(later.Contains("an error"));
    // Keeping debug lines overrides the switch from here on, for the same capture.
    Log::SetKeepDebug(true);
    Log::Debug("kept");
    EXPECT_TRUE(later.Contains("kept"));
  }
  EXPECT_FALSE(Log::DebugSwitchedOff()) << "the App that switched them off has ended";
  Log::Debug("next app");
  std::vector<std::string> texts;
  for (const auto& line : log.Lines()) texts.push_back(line.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"before", "next app"})) << "the later capture took the lines between";
}

TEST(Log, WhatAnAppChangedEndsWithIt) {
  LogCapture log;
  {
    engine::App app;
    // Level, switch and sink would each swallow the debug line below, so it arrives only if all
    // three are restored and the sink goes back to the earlier capture.
    Log::SetLevel(LogLevel::Error);
    Log::SetEnabled(false);
    Log::SetSink([](LogLevel, const std::string&) {});
  }
  EXPECT_TRUE(Log::Enabled());
  Log::Debug("after the app");
  EXPECT_TRUE(log.Contains("after the app", LogLevel::Debug));
}

}  // namespace
