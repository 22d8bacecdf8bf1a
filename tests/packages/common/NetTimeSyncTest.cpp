/*
 * Runs the network time sync against a local server and checks what it accepts, what it logs and
 * what happens to the game clock. A sync returns a promise-like result at once and answers true or
 * false in a later frame, so the tests attach listeners first and then run frames. A good answer
 * sets the clock, a bad one leaves it as it was, and the local mode answers without any request.
 * The number parser is also tested directly, without an engine.
 */
#include "engine/boot/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/net/WebClient.h"
#include "packages/common/time/NetTimeSync.h"
#include "packages/common/time/TimeMgr.h"
#include "tests/support/LocalServer.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Common;

namespace {

class NetTimeSyncTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  testsupport::LocalServer server;
  engine::LogCapture log;

  // Starts a sync and runs frames until it has answered; the answers it gave, in order.
  std::vector<bool> Sync(const std::string& url) {
    std::vector<bool> answers;
    // The listener is attached before any frame runs, so it cannot miss the answer.
    NetTimeSync::Start(url, false)->Then([&answers](bool ok) { answers.push_back(ok); });
    EXPECT_TRUE(testsupport::FramesUntil([this] { engine.Frame(); }, [&] { return !answers.empty(); })) << url;
    // Two more frames give a wrong second answer the chance to show up in the list.
    engine.Frames(2);
    return answers;
  }
  std::int64_t Now() { return TimeUtil::ToTimeSecond(TimeMgr::Instance().NowTime()); }
};

TEST_F(NetTimeSyncTest, TheServiceAnswerIsAcceptedAndTheClockFollowsIt) {
  server.Answer("/", 200, "1700000000\n");
  EXPECT_EQ(Sync(server.Url("/")), (std::vector<bool>{true}));
  EXPECT_TRUE(TimeMgr::Instance().IsSynced());
  EXPECT_GE(Now(), 1'700'000'000);
  // The clock runs on from the received second, so the checks leave five seconds for the test
  // itself.
  EXPECT_LE(Now(), 1'700'000'005);
  EXPECT_TRUE(log.Contains("同步网络时间: 2023-11-14 22:13:20    isLocalTime:False"));
}

TEST_F(NetTimeSyncTest, EveryBadAnswerIsRefusedWithItsLineAndTheClockStaysOnTheDevice) {
  server.Answer("/garbage", 200, "soon");
  server.Answer("/empty", 200, "");
  server.Answer("/huge", 200, "99999999999");
  // Trailing space alone would be accepted, so it is the size of the reply that refuses this one.
  // Likewise the 404 and 500 replies carry a valid number and fail only by their status.
  server.Answer("/long", 200, "1700000000" + std::string(1 << 20, ' '));
  server.Answer("/gone", 404, "1700000000");
  server.Answer("/broken", 500, "1700000000");
  server.Hold("/silent");
  // Shortens the wait for the server's held reply, which would otherwise last for the full default
  // timeout.
  engine.GetApp().GetSettings().Set(engine::net::WebClient::kTimeoutSetting, "0.5");
  const std::string unreachable = testsupport::LocalServer::Unreachable("/t");
  struct Case {
    std::string url;
    std::string line;  // the error line that says why
  };
  const std::vector<Case> cases = {
      {server.Url("/garbage"), "获取网络时间失败 the answer is not a whole number"},
      {server.Url("/empty"), "获取网络时间失败 the answer is empty"},
      {server.Url("/huge"), "获取网络时间失败 the number is out of the range of 32-bit seconds"},
      {server.Url("/long"), "Web失败 " + server.Url("/long") + " the reply is larger than 256 bytes"},
      {server.Url("/gone"), "Web失败 " + server.Url("/gone") + " HTTP 404"},
      {server.Url("/broken"), "Web失败 " + server.Url("/broken") + " HTTP 500"},
      {server.Url("/silent"), "Web失败 " + server.Url("/silent") + " Operation timed out"},
      {unreachable, "Web失败 " + unreachable + " Failed to connect"},
  };
  for (const Case& c : cases) {
    // A capture of its own for each case keeps the lines of earlier cases from satisfying the
    // checks.
    engine::LogCapture caught;
    EXPECT_EQ(Sync(c.url), (std::vector<bool>{false})) << c.url;
    EXPECT_TRUE(caught.Contains(c.line, engine::LogLevel::Error)) << c.url << " wanted " << c.line;
    EXPECT_TRUE(caught.Contains("获取网络时间失败", engine::LogLevel::Error)) << c.url;
    EXPECT_FALSE(TimeMgr::Instance().IsSynced()) << c.url;
  }
}

// A failed sync must not undo an earlier one: the clock stays synced and near the received time
// instead of going back to the device's.
TEST_F(NetTimeSyncTest, AFailureAfterASuccessKeepsTheNetworkTime) {
  server.Answer("/", 200, "1700000000");
  server.Answer("/broken", 500, "");
  ASSERT_EQ(Sync(server.Url("/")), (std::vector<bool>{true}));
  EXPECT_EQ(Sync(server.Url("/broken")), (std::vector<bool>{false}));
  EXPECT_TRUE(TimeMgr::Instance().IsSynced());
  EXPECT_LE(Now(), 1'700'000'005);
}

TEST_F(NetTimeSyncTest, AFailingListenerIsReportedAndNobodyHearsTheSameAnswerAgain) {
  server.Answer("/", 200, "1700000000");
  std::vector<bool> heard;
  auto result = NetTimeSync::Start(server.Url("/"), false);
  result->Then([](bool ok) {
    if (ok) throw std::runtime_error("view gone");
  });
  result->Then([&heard](bool ok) { heard.push_back(ok); });
  // The wait watches the clock, because heard is expected to stay empty and could never end it.
  // The clock is set even though the first listener throws.
  ASSERT_TRUE(testsupport::FramesUntil([this] { engine.Frame(); }, [] { return TimeMgr::Instance().IsSynced(); }));
  engine.Frames(2);
  EXPECT_TRUE(log.Contains("a listener of the network time failed: view gone", engine::LogLevel::Error));
  // The listener's exception must not be mistaken for a failed request, which would log this line
  // and answer false.
  EXPECT_FALSE(log.Contains("获取网络时间失败"));
  EXPECT_TRUE(heard.empty());  // after the one that failed: not called, and not called with false either
}

// Answering at the end of the frame leaves the caller time to attach a listener after Start
// returns, although the clock is already set. The address is passed but never requested.
TEST_F(NetTimeSyncTest, TheLocalTimeIsRecordedAtOnceAndAnsweredAtTheEndOfTheFrame) {
  auto result = NetTimeSync::Start(server.Url("/"), true);
  std::vector<bool> heard;
  result->Then([&heard](bool ok) { heard.push_back(ok); });
  EXPECT_TRUE(TimeMgr::Instance().IsSynced());
  EXPECT_TRUE(log.Contains("使用本地时间"));
  EXPECT_TRUE(log.Contains("isLocalTime:True"));
  EXPECT_TRUE(heard.empty());
  engine.Frame();
  EXPECT_EQ(heard, (std::vector<bool>{true}));
  EXPECT_TRUE(server.Requests().empty());
}

// Space around the number and one sign are allowed; anything else left over, such as an exponent,
// a fraction or full-width digits, refuses the whole text. Both 32-bit limits are accepted and the
// next value beyond each is not.
TEST(NetTimeSyncParse, DecimalThirtyTwoBitSecondsWithSpaceAndSign) {
  const std::vector<std::pair<std::string, std::optional<std::int32_t>>> cases = {
      {"1700000000\n", 1'700'000'000}, {" \t+1700000000\r\n", 1'700'000'000}, {"-5", -5},
      {"0", 0},                        {"2147483647", 2'147'483'647},         {"-2147483648", -2'147'483'647 - 1},
      {"2147483648", std::nullopt},    {"-2147483649", std::nullopt},         {"99999999999999999999999", std::nullopt},
      {"1e9", std::nullopt},           {"12 34", std::nullopt},               {"+-5", std::nullopt},
      {"0x10", std::nullopt},          {"", std::nullopt},                    {" \n ", std::nullopt},
      {"+", std::nullopt},             {"１２", std::nullopt},                {"1700000000.5", std::nullopt},
  };
  for (const auto& [text, seconds] : cases) {
    std::string why;
    EXPECT_EQ(NetTimeSync::ParseSeconds(text, why), seconds) << "\"" << text << "\"";
    // The reason is filled exactly when the text is refused, so a caller can log it.
    EXPECT_EQ(why.empty(), seconds.has_value()) << "\"" << text << "\"";
  }
}

}  // namespace
