/*
 * Runs ServerMgr against a local HTTP server, covering time synchronisation and plain web
 * requests. SetUp points the time and content addresses at that server and subscribes a listener
 * to GameModel, so a test can compare the promise's answer, the events raised and the requests
 * received. Promises answer while frames run, so the helpers Sync and Deliver attach a callback
 * and then step the engine until it has fired.
 */
#include "engine/boot/Engine.h"
#include "game/core/GameModel.h"
#include "game/core/ServerMgr.h"
#include "packages/common/time/TimeMgr.h"
#include "tests/support/LocalServer.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

class Heard : public Common::BaseModelEvent {
 public:
  std::vector<int> codes;
  void UpdateData(std::int32_t code) override { codes.push_back(code); }
};

class ServerMgrTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  testsupport::LocalServer server;
  Heard heard;

  void SetUp() override {
    GameModel::Instance().RegisterDataUpdate(&heard);
    engine.GetApp().GetSettings().Set(ServerMgr::kTimeUrlSetting, server.Url("/time"));
    // The address ends in a slash because GetAB appends the name directly: "/ab/" and "AB_2" give
    // "/ab/AB_2".
    engine.GetApp().GetSettings().Set(ServerMgr::kContentUrlSetting, server.Url("/ab/"));
  }
  void TearDown() override { GameModel::Instance().UnRegisterDataUpdate(&heard); }

  // Runs frames until the promise has answered, and two more to see that it answers once.
  void Settle(const bool& answered) {
    // The flag is taken by reference, so the change made by the promise's callback during a frame
    // is seen here.
    EXPECT_TRUE(testsupport::FramesUntil([this] { engine.Frame(); }, [&] { return answered; }));
    engine.Frames(2);
  }
  bool Sync() {
    bool answered = false;
    bool ok = false;
    // The callback writes into locals of this call, which is why Settle has to wait for the answer
    // before they go out of scope.
    ServerMgr::Instance().SyncNewTime()->Then([&](bool result) { answered = true, ok = result; });
    Settle(answered);
    return ok;
  }
  std::pair<bool, std::string> Deliver(const std::shared_ptr<Common::WebPromise>& promise) {
    bool answered = false;
    std::pair<bool, std::string> got;
    promise->Then([&](bool ok, const std::string& text) { answered = true, got = {ok, text}; });
    Settle(answered);
    return got;
  }
};

TEST_F(ServerMgrTest, ASuccessfulSyncTellsTheGameOnceAndAFailedOneNothing) {
  server.Answer("/time", 500, "");
  EXPECT_FALSE(Sync());
  EXPECT_TRUE(heard.codes.empty());
  // The trailing newline is part of the case: the body still has to be read as a number.
  server.Answer("/time", 200, "1700000000\n");
  EXPECT_TRUE(Sync());
  EXPECT_EQ(heard.codes, (std::vector<int>{static_cast<int>(GameModelEvent::Get_Time)}));
  EXPECT_EQ(server.Requests().size(), 2u);
  EXPECT_EQ(server.Requests()[1].method, "GET");
}

TEST_F(ServerMgrTest, AfterOneSuccessAFailedSyncStillCountsAsNetworkTime) {
  server.Answer("/time", 200, "1700000000");
  ASSERT_TRUE(Sync());
  server.Answer("/time", 200, "later");
  EXPECT_FALSE(Sync());
  // "later" is no timestamp, so the promise answers false, yet Get_Time is raised a second time
  // because an earlier sync had succeeded.
  EXPECT_EQ(heard.codes.size(), 2u);
  EXPECT_TRUE(Common::TimeMgr::Instance().IsSynced());
  // The clock still runs from the first answer, 1700000000, with five seconds allowed for the time
  // the test itself takes.
  EXPECT_LE(Common::TimeUtil::ToTimeSecond(Common::TimeMgr::Instance().NowTime()), 1'700'000'005);
}

TEST_F(ServerMgrTest, TheLocalTimeIsReportedAsNetworkTimeToo) {
  bool answered = false;
  // With true the device's own time is used: the event is raised, but no request reaches the
  // server.
  ServerMgr::Instance().SyncNewTime(true)->Then([&](bool) { answered = true; });
  Settle(answered);
  EXPECT_EQ(heard.codes.size(), 1u);
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(ServerMgrTest, GetAbAppendsTheNameToTheContentAddressAndPlainRequestsAnswerTheirBody) {
  server.Answer("/ab/AB_2", 200, "{\"2\": {}}");
  server.Answer("/score", 200, "saved");
  EXPECT_EQ(Deliver(ServerMgr::Instance().GetAB("AB_2")), std::make_pair(true, std::string("{\"2\": {}}")));
  EXPECT_EQ(Deliver(ServerMgr::Instance().WebPost(server.Url("/score"), {{"level", "12"}})),
            std::make_pair(true, std::string("saved")));
  EXPECT_EQ(server.Requests().back().body, "level=12");
  // No answer was set up for this path, so the request fails and the text is "Error" rather than a
  // response body.
  EXPECT_EQ(Deliver(ServerMgr::Instance().WebGet(server.Url("/nothing"))), std::make_pair(false, std::string("Error")));
}

}  // namespace
