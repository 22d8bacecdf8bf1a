/*
 * Checks how GameModel hands event codes to its subscribers: order, duplicates, removal,
 * exceptions, nested raises and changes to the list during delivery. Recorder subscribers write
 * what they hear into one shared vector, so its contents show the order across subscribers as well
 * as the count. The tests call DataUpdate directly, except one that raises from a component's
 * Update inside engine frames to show where the exception ends up.
 */
#include "game/core/GameModel.h"

#include "engine/boot/Engine.h"
#include "engine/core/App.h"
#include "engine/core/LogCapture.h"
#include "engine/scene/Node.h"
#include "packages/common/model/BaseGameModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

namespace {

// Records every code it hears and runs an optional action on each.
class Recorder : public Common::BaseModelEvent {
 public:
  // The tag tells subscribers apart in the shared vector: tag 2 hearing code 100 is stored as
  // 2100, while tag 0 stores the bare code. The vector is held by reference and must outlive the
  // recorder.
  explicit Recorder(std::vector<int>& heard, int tag = 0) : heard_(heard), tag_(tag) {}
  std::function<void(int)> action;
  void UpdateData(std::int32_t code) override {
    // Stored before the action runs, so the code is on record even when the action throws or
    // raises another event.
    heard_.push_back(tag_ * 1000 + code);
    if (action) action(code);
  }

 private:
  std::vector<int>& heard_;
  int tag_;
};

class GameModelTest : public ::testing::Test {
 protected:
  engine::App app;
  GameModel& model = GameModel::Instance();
  std::vector<int> heard;
};

TEST_F(GameModelTest, DeliversInRegistrationOrderOncePerSubscriber) {
  Recorder a(heard, 1), b(heard, 2);
  model.RegisterDataUpdate(&b);
  model.RegisterDataUpdate(&a);
  model.RegisterDataUpdate(&b);
  model.RegisterDataUpdate(nullptr);
  model.DataUpdate(GameModelEvent::Get_Time);
  // Get_Time is code 100. b came first and keeps that place; its second registration and the null
  // one add nothing.
  EXPECT_EQ(heard, (std::vector<int>{2100, 1100}));
}

TEST_F(GameModelTest, EnumAndIntegerReachTheSameCode) {
  Recorder a(heard);
  model.RegisterDataUpdate(&a);
  model.DataUpdate(GameModelEvent::GoodsValue);
  model.DataUpdate(0);
  EXPECT_EQ(heard, (std::vector<int>{0, 0}));
}

TEST_F(GameModelTest, UnregisterRemovesAndIgnoresStrangers) {
  Recorder a(heard, 1), stranger(heard, 2);
  model.DataUpdate(1);  // nobody listening
  model.RegisterDataUpdate(&a);
  model.UnRegisterDataUpdate(&stranger);
  model.DataUpdate(1);
  model.UnRegisterDataUpdate(&a);
  model.DataUpdate(2);
  EXPECT_EQ(heard, (std::vector<int>{1001}));
}

TEST_F(GameModelTest, ThrowingSubscriberIsLoggedAndTheOthersStillHear) {
  engine::LogCapture log;
  Recorder a(heard, 1), b(heard, 2);
  a.action = [](int) { throw std::runtime_error("subscriber broke"); };
  model.RegisterDataUpdate(&a);
  model.RegisterDataUpdate(&b);
  EXPECT_NO_THROW(model.DataUpdate(GameModelEvent::AF_Msg));
  EXPECT_EQ(heard, (std::vector<int>{1101, 2101}));
  EXPECT_TRUE(log.Contains("subscriber broke", engine::LogLevel::Error));
}

TEST_F(GameModelTest, NestedRaiseIsDeliveredInFullBeforeTheOuterGoesOn) {
  Recorder a(heard, 1), b(heard, 2);
  a.action = [this](int code) {
    if (code == 0) model.DataUpdate(GameModelEvent::RefreshCashTask);
  };
  model.RegisterDataUpdate(&a);
  model.RegisterDataUpdate(&b);
  model.DataUpdate(GameModelEvent::GoodsValue);
  // a hears 0 and raises 1 from inside its own call, so 1 reaches both a and b before b gets the
  // outer 0.
  EXPECT_EQ(heard, (std::vector<int>{1000, 1001, 2001, 2000}));
}

TEST_F(GameModelTest, ChangingTheListDuringDeliveryStopsItAndTellsTheRaiser) {
  Recorder a(heard, 1), b(heard, 2), c(heard, 3);
  a.action = [&](int) { model.UnRegisterDataUpdate(&a); };
  model.RegisterDataUpdate(&a);
  model.RegisterDataUpdate(&b);
  // a takes itself off the list while code 5 is being delivered, so the raise throws and b never
  // hears 5.
  EXPECT_THROW(model.DataUpdate(5), std::logic_error);
  EXPECT_EQ(heard, (std::vector<int>{1005}));
  b.action = [&](int) { model.RegisterDataUpdate(&c); };
  EXPECT_THROW(model.DataUpdate(6), std::logic_error);
  // b's action registers c again, but c has been listed since code 6. A duplicate leaves the list
  // unchanged, so this raise does not throw and goes on to c.
  model.DataUpdate(7);  // the list itself is intact afterwards
  EXPECT_EQ(heard, (std::vector<int>{1005, 2006, 2007, 3007}));
}

// Raises an event from its Update and counts its updates.
class Raiser : public engine::Component {
 public:
  Raiser() { SetWantsUpdate(true); }
  int updates = 0;

 protected:
  void Update() override {
    // Counted before the raise, so an update whose raise throws is counted too.
    ++updates;
    GameModel::Instance().DataUpdate(GameModelEvent::GoodsValue);
  }
};

TEST(GameModelInAFrame, ARaiseThatFindsItsListChangedCostsOneErrorLineAndTheFrameGoesOn) {
  engine::Engine engine;
  engine::LogCapture log;
  std::vector<int> heard;
  Recorder leaver(heard, 1);
  leaver.action = [&](int) { GameModel::Instance().UnRegisterDataUpdate(&leaver); };
  GameModel::Instance().RegisterDataUpdate(&leaver);
  engine::Node& board = engine::Node::Create("Board");
  auto& first = board.AddComponent<Raiser>();
  auto& second = engine::Node::Create("Hud").AddComponent<Raiser>();
  // In frame 1 the first raise removes the leaver and throws; the second raiser then finds an
  // empty list, as both do in frame 2. That gives one heard code and one error line for four
  // updates.
  engine.Frames(2);
  EXPECT_EQ(first.updates, 2);
  EXPECT_EQ(second.updates, 2);
  EXPECT_EQ(engine.GetApp().GetTime().FrameCount(), 2);
  EXPECT_EQ(heard, (std::vector<int>{1000}));
  EXPECT_EQ(log.ErrorCount(), 1);
  EXPECT_TRUE(log.Contains("::Raiser on Board failed: Collection was modified", engine::LogLevel::Error));
}

TEST_F(GameModelTest, TheTwoModelsAreSeparateSingletons) {
  Recorder a(heard);
  model.RegisterDataUpdate(&a);
  EXPECT_EQ(&GameModel::Instance(), &model);
  Common::BaseGameModel::Instance().DataUpdate(static_cast<int>(Common::BaseModelEventType::RefreshCamMgrBounds));
  EXPECT_TRUE(heard.empty());
}

}  // namespace
