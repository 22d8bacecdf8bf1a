// The host's messages: queued from any thread, delivered at the start of the next frame to the
// receiver on the node of their name; bad ones logged and dropped.
#include "engine/boot/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/scene/Node.h"
#include "host/HostMessages.h"
#include "host/HostReceiver.h"
#include "tests/support/FailOnEscapes.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

class Listener : public engine::Component, public host::HostReceiver {
 public:
  std::vector<std::string> heard;
  std::vector<int> frames;
  bool OnHostMessage(const std::string& method, const std::string& text) override {
    // Refusing other methods lets the tests see how the host reports a method its receiver does
    // not have.
    if (method != "Ping" && method != "Echo") return false;
    heard.push_back(method + "(" + text + ")");
    frames.push_back(engine::App::Current().GetTime().FrameCount());
    // Sent from inside a delivery. It has to wait for the next frame, or a receiver that answers
    // itself could keep one frame going without end.
    if (method == "Echo") host::HostMessages::Find()->Send("Receiver", "Ping", "echoed");
    return true;
  }
};

class HostMessagesTest : public ::testing::Test {
 protected:
  // Members are built in this order and destroyed in reverse: the engine comes first because the
  // ones below need its App or its scene.
  engine::Engine engine;
  testsupport::FailOnEscapes failOnEscapes{engine.GetApp()};
  host::HostMessages& messages = host::HostMessages::Install(engine.GetApp());
  Listener& listener = engine::Node::Create("Receiver").AddComponent<Listener>();
};

TEST_F(HostMessagesTest, AMessageArrivesAtTheStartOfTheNextFrameAndOneItsReceiverSendsWaitsAFrameMore) {
  engine.Frame();
  messages.Send("Receiver", "Echo", "hello");
  EXPECT_TRUE(listener.heard.empty()) << "nothing is delivered as it is sent";
  engine.Frame();
  engine.Frame();
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"Echo(hello)", "Ping(echoed)"}));
  // The frame run before sending was number 1, so the first delivery falls in frame 2 and the echo
  // in frame 3.
  EXPECT_EQ(listener.frames, (std::vector<int>{2, 3}));
  EXPECT_EQ(messages.Pending(), 0u);
}

TEST_F(HostMessagesTest, MessagesSentFromAnotherThreadAreDeliveredInOrderOnTheMainOne) {
  std::thread sender([this] {
    for (int i = 0; i < 100; ++i) messages.Send("Receiver", "Ping", std::to_string(i));
  });
  // Joined before the frame, so all 100 messages are queued by then and a single frame has to
  // deliver them.
  sender.join();
  engine.Frame();
  ASSERT_EQ(listener.heard.size(), 100u);
  EXPECT_EQ(listener.heard.front(), "Ping(0)");
  EXPECT_EQ(listener.heard.back(), "Ping(99)");
}

TEST_F(HostMessagesTest, AMessageTheGameCannotTakeIsLoggedAndDropped) {
  struct Case {
    std::string receiver, method, text, logged;
  };
  // In the fourth case the byte C3 opens a two-byte UTF-8 sequence that 28 cannot continue. The
  // last text is one byte over the limit.
  const Case cases[] = {
      {"Nobody", "Ping", "x", "no receiver named \"Nobody\""},
      {"", "Ping", "x", "no receiver named \"\""},
      {"Receiver", "Launch", "x", "has no method \"Launch\""},
      {"Receiver", "Ping", "\xC3\x28", "not UTF-8"},
      {"Receiver", "Ping", std::string(host::HostMessages::kMaxText + 1, 'a'), "too long"},
  };
  for (const Case& c : cases) {
    // A new capture for each case, so the count of one is that case's own error.
    engine::LogCapture log(engine::LogLevel::Error);
    messages.Send(c.receiver, c.method, c.text);
    engine.Frame();
    EXPECT_EQ(log.ErrorCount(), 1) << c.logged;
    EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
  }
  EXPECT_TRUE(listener.heard.empty());
  // Exactly at the limit, and sent after the refused messages, so it also shows that those did not
  // block the queue.
  messages.Send("Receiver", "Ping", std::string(host::HostMessages::kMaxText, 'a'));
  engine.Frame();
  EXPECT_EQ(listener.heard.size(), 1u) << "the longest text there may be is delivered";
}

}  // namespace
