// A prize's saved progress: the states and their changes, the claim, the deadline, the delivery
// queue's catch-up after time away, a clock that goes back, and damaged saves repaired.
#include "engine/boot/Engine.h"
#include "engine/core/LogCapture.h"
#include "packages/common/time/TimeMgr.h"
#include "packages/exchange/AppFace.h"
#include "packages/exchange/ExchangeClock.h"
#include "packages/exchange/ExchangeGamePrefs.h"
#include "packages/exchange/ExchangeProgress.h"
#include "packages/exchange/TBL_ExchangeCard.h"
#include "tests/support/ScopedTimeZone.h"
#include "tests/support/TableAssets.h"

#include <gtest/gtest.h>

#include <string>

using namespace Exchange;
using Exchange::Table::TBL_ExchangeCard;

namespace {

// The queue: every 600 s it moves one place above stage 0 and stays at 0; a first row at 100.
constexpr const char* kOrder = R"([
  {"id": 1, "stage": 100, "time": 600, "deliveryNumMin": 1, "deliveryNumMax": 1},
  {"id": 2, "stage": 0, "time": 86400, "deliveryNumMin": 0, "deliveryNumMax": 0}
])";

// Adds one for each captured line that is both at Error level and contains the fragment; && binds
// tighter than +=, so a line adds 0 or 1. The tests compare the total with exactly 1, so a repair
// that reports twice fails just as one that stays silent does.
int ErrorsSaying(const engine::LogCapture& log, std::string_view fragment) {
  int n = 0;
  for (const auto& line : log.Lines()) n += line.level == engine::LogLevel::Error && line.text.find(fragment) != std::string::npos;
  return n;
}

// Runs prize progress on two small prizes and two clocks the tests own. Prize 1 is paid in cash
// (need 1000, five more levels, one hour) and prize 2 in cards (need 30). The expected numbers in
// the tests below come from these records and from kOrder.
class ExchangeProgressTest : public ::testing::Test {
 protected:
  ExchangeProgressTest() {
    assets.Table("TBL_ExchangeCard", R"([
      {"id": 1, "moneyType": 2, "price": 1000, "need": 1000, "taskNeed": 5, "taskTimeLimit": 3600},
      {"id": 2, "moneyType": 3, "price": 2500, "need": 30, "taskNeed": 30, "taskTimeLimit": 604800}
    ])");
    assets.Table("TBL_ExchangeCurrency", R"([{"id": 1, "country_code": "", "symbol": "$", "ratio": 0.01, "cards": [1]}])");
    assets.Table("TBL_ExchangeOrder", kOrder);
  }
  // Both clocks read fixture members through the lambdas, so time moves only when a test changes
  // wall or real. Level 12 is the starting point of the targets: a claim of prize 1 asks for 12 +
  // 5 = 17.
  void SetUp() override {
    engine.GetApp().GetTime().SetWallClock([this] { return wall; });
    engine.GetApp().GetTime().SetRealClock([this] { return real; });
    face.SetTaskValue(12);
  }

  const Table::TBL_ExchangeCardData& Prize(const char* key) { return *TBL_ExchangeCard::Instance().GetData(key); }
  ExchangeGamePrefs& Prefs() { return ExchangeGamePrefs::Instance(); }
  // Writes a state straight into the save, skipping the balance and claim checks. In these
  // accessors a key alone reads, while a key, true and a value writes.
  void Store(const char* key, ExchangeStateType state) { Prefs().ExchangeStateType(key, true, static_cast<std::int32_t>(state)); }
  // Moves both clocks on, as time passing does.
  void Pass(double seconds) {
    // Tests that change only wall imitate a device clock being set, whereas elapsed time has to
    // show on both clocks.
    wall += seconds;
    real += seconds;
  }

  // Members are built in this order: the zone is in force before the engine starts, and assets
  // exists before its Root() goes into the engine's options.
  testsupport::ScopedTimeZone tokyo{"JST-9"};  // the device's clock nine hours ahead of UTC
  testsupport::TableAssets assets;
  engine::Engine engine{engine::EngineOptions{{}, assets.Root()}};
  Exchange::AppFace& face = Exchange::AppFace::Self();
  double wall = 1'700'000'000;
  double real = 0;
};

TEST_F(ExchangeProgressTest, TheBalanceUnlocksAPrizeAndAShortfallShowsItLockedWithoutLoweringIt) {
  ExchangeProgress progress(Prize("1"));
  struct Step {
    float cash;
    ExchangeStateType shown, stored;
  };
  // Prize 1 needs 1000. At 999 the shown state falls back to Unlocked while the saved one stays
  // Unlockeable, so the two columns differ in that step alone.
  const Step steps[] = {
      {500, ExchangeStateType::Unlocked, ExchangeStateType::Unlocked},
      {1000, ExchangeStateType::Unlockeable, ExchangeStateType::Unlockeable},
      {999, ExchangeStateType::Unlocked, ExchangeStateType::Unlockeable},
      {4000, ExchangeStateType::Unlockeable, ExchangeStateType::Unlockeable},
  };
  for (const Step& step : steps) {
    face.SetCashValue(step.cash);
    // Evaluate comes before Stored because it is the call that may raise the saved state; the
    // second check then reads what it left behind.
    EXPECT_EQ(progress.Evaluate(), step.shown) << step.cash;
    EXPECT_EQ(progress.Stored(), step.stored) << step.cash;
  }
  // Cash is still 4000 here, far above prize 2's need of 30. Only a check of the card balance, 29,
  // gives Unlocked.
  face.SetCardValue(29);
  EXPECT_EQ(ExchangeProgress(Prize("2")).Evaluate(), ExchangeStateType::Unlocked) << "paid in cards, not cash";
}

TEST_F(ExchangeProgressTest, AClaimSpendsOnceAndStoresTheTargetTheDeadlineAndTheCard) {
  face.SetCashValue(2500);
  ExchangeProgress progress(Prize("1"));
  EXPECT_EQ(progress.Evaluate(), ExchangeStateType::Unlockeable);
  // The wall clock stands still during the test, so the deadline can be compared exactly with this
  // value plus 3600.
  const std::int64_t now = ExchangeClock::Now();
  // The zone set by the fixture would put a local time 32,400 seconds away from this number.
  EXPECT_EQ(now, 1'700'000'000) << "UTC seconds, though the device shows local time";
  ASSERT_TRUE(progress.Claim(4));
  EXPECT_FLOAT_EQ(face.CashValue(), 1500);
  EXPECT_EQ(progress.Stored(), ExchangeStateType::Task);
  EXPECT_EQ(Prefs().ExchangeTaskTarget("1"), 17);
  EXPECT_EQ(Prefs().ExchangeTaskTime("1"), now + 3600);
  EXPECT_EQ(Prefs().ExchangeCardKey("1"), 4);
  EXPECT_EQ(progress.Target(), 17);
  // The 1500 left would still pay the 1000 asked, so it is the saved Task state, not the balance,
  // that refuses the second claim.
  EXPECT_FALSE(progress.Claim(4)) << "a second confirmation";
  EXPECT_FLOAT_EQ(face.CashValue(), 1500);
  EXPECT_EQ(Prefs().ExchangeTaskTime("1"), now + 3600);
  // A claim without the balance changes nothing either.
  face.SetCardValue(10);
  // The saved state says the prize can be claimed, but 10 cards are fewer than the 30 needed.
  // Claim has to check the balance itself rather than rely on an earlier Evaluate.
  Store("2", ExchangeStateType::Unlockeable);
  EXPECT_FALSE(ExchangeProgress(Prize("2")).Claim(1));
  EXPECT_FLOAT_EQ(face.CardValue(), 10);
}

TEST_F(ExchangeProgressTest, TheTargetCompletesAPrizeIntoTheQueueAndAPassedDeadlineKeepsTheSpentBalance) {
  face.SetCashValue(1000);
  ExchangeProgress progress(Prize("1"));
  progress.Evaluate();
  ASSERT_TRUE(progress.Claim(1));
  face.SetTaskValue(16);
  // Level 16 is one short of the target 12 + 5 = 17; reaching 17 exactly is enough to complete.
  EXPECT_EQ(progress.Evaluate(), ExchangeStateType::Task);
  face.SetTaskValue(17);
  EXPECT_EQ(progress.Evaluate(), ExchangeStateType::Complete);
  // The starting place is checked as a range, 10 to 49 above the first order row's stage of 100.
  // The first advance falls due one period of that row, 600 seconds, after completion.
  EXPECT_GE(progress.Position(), 110);
  EXPECT_LE(progress.Position(), 149);
  EXPECT_EQ(Prefs().ExchangeOrderLastTime("1"), ExchangeClock::Now() + 600);

  face.SetCashValue(1000);
  // The same prize is put back by hand for a second claim: balance restored, old target cleared,
  // state Unlocked. Evaluate then sees the 1000 and makes it claimable again.
  Prefs().ExchangeTaskTarget("1", true, 0);
  Store("1", ExchangeStateType::Unlocked);
  progress.Evaluate();
  ASSERT_TRUE(progress.Claim(1));
  face.SetTaskValue(20);
  // The level was 17 at this claim, so the new target is 22 and level 20 does not meet it. One
  // second past the 3600 leaves Remaining at -1.
  Pass(3601);
  EXPECT_LT(progress.Remaining(), 0);
  progress.Expire();
  EXPECT_EQ(progress.Stored(), ExchangeStateType::Unlocked);
  EXPECT_FLOAT_EQ(face.CashValue(), 0) << "not refunded";
}

TEST_F(ExchangeProgressTest, TimeAwayIsCaughtUpAtOnceAndAClockThatGoesBackOnlyHoldsTheQueue) {
  ExchangeProgress progress(Prize("1"));
  Store("1", ExchangeStateType::Complete);
  Prefs().ExchangeStage("1", true, 140);
  const std::int64_t start = ExchangeClock::Now();
  // Position 140 with the first advance due at start + 600. All positions reached before the queue
  // is set to the bottom stay above 100, so the 600-second row governs each step.
  Prefs().ExchangeOrderLastTime("1", true, start + 600);
  // After 6001 seconds the advances due at 600, 1200 and so on up to 6000 have passed, which makes
  // ten: 140 - 10 = 130. The next one is then due at start + 6600.
  Pass(10 * 600 + 1);
  EXPECT_EQ(progress.CatchUp(), 130) << "ten periods away, ten advances";
  EXPECT_EQ(Prefs().ExchangeOrderLastTime("1"), start + 11 * 600);
  // The device clock set back a day before the network time arrives: nothing moves...
  wall -= 86400;
  EXPECT_EQ(progress.CatchUp(), 130);
  EXPECT_EQ(progress.Stored(), ExchangeStateType::Complete);
  // ... and the network's time, two periods on from where the queue stood, moves it twice.
  real += 1200;
  // The network time is start + 7201, so the advances due at start + 6600 and start + 7200 count
  // and 130 becomes 128. The real clock was moved by the same 1200 seconds first.
  Common::TimeMgr::Instance().SyncTime(Common::TimeUtil::ToDateTime_Seconds(static_cast<std::int32_t>(start + 6001 + 1200)));
  EXPECT_EQ(progress.CatchUp(), 128);
  EXPECT_EQ(progress.CatchUp(), 128) << "no advance counts twice";
  // A queue at the bottom holds, skipping the periods that move nobody at once.
  Prefs().ExchangeStage("1", true, 0);
  Pass(86400.0 * 365);
  EXPECT_EQ(progress.CatchUp(), 0);
  // The saved next advance lay a year back before the catch-up. It has to end at or after now,
  // even though the position did not change.
  EXPECT_GE(Prefs().ExchangeOrderLastTime("1"), ExchangeClock::Now());
}

TEST_F(ExchangeProgressTest, AClockSetBackKeepsATasksDeadlineAndLevelsStillCompleteIt) {
  face.SetCashValue(1000);
  ExchangeProgress progress(Prize("1"));
  progress.Evaluate();
  ASSERT_TRUE(progress.Claim(1));
  const std::int64_t deadline = Prefs().ExchangeTaskTime("1");
  // With the clock two hours back, the deadline lies 10,800 seconds ahead, more than the prize's
  // limit of 3600. Stored must still leave it alone, since a repair here would rewrite the
  // player's deadline.
  wall -= 7200;
  EXPECT_EQ(progress.Stored(), ExchangeStateType::Task);
  EXPECT_EQ(Prefs().ExchangeTaskTime("1"), deadline) << "within a day of the limit: a clock, not damage";
  EXPECT_EQ(progress.Remaining(), 3600 + 7200);
  face.SetTaskValue(17);
  EXPECT_EQ(progress.Evaluate(), ExchangeStateType::Complete);
}

TEST_F(ExchangeProgressTest, AnOrderRowThatTakesNoTimeHoldsTheQueueWithOneError) {
  assets.Table("TBL_ExchangeOrder", R"([{"id": 1, "stage": 0, "time": 0, "deliveryNumMin": 1, "deliveryNumMax": 3}])");
  // The second engine is built after the order table has been replaced, and the calls below run
  // with it in place of the fixture's records.
  engine::Engine fresh{engine::EngineOptions{{}, assets.Root()}};
  engine::LogCapture log;
  ExchangeProgress progress(Prize("1"));
  Store("1", ExchangeStateType::Complete);
  Prefs().ExchangeStage("1", true, 40);
  // An advance due at second 5 is long past, so each CatchUp has one to handle. Adding a period of
  // 0 would never bring the due time up to now, so the queue must hold instead of looping. Three
  // passes still give one error.
  Prefs().ExchangeOrderLastTime("1", true, 5);
  for (int pass = 0; pass < 3; ++pass) EXPECT_EQ(progress.CatchUp(), 40);
  EXPECT_EQ(ErrorsSaying(log, "the delivery queue of prize 1 holds at 40: order row 1 advances every 0 seconds"), 1);
}

TEST_F(ExchangeProgressTest, DamagedSavesAreRepairedToTheNearestSoundStateWithOneError) {
  // One damaged save and what the repair should leave. State 2 is Task and 3 is Complete; 9, -4
  // and 7 are no known state, so the repair goes by the other saved fields.
  struct Case {
    const char* name;
    std::int32_t state, target, stage;
    std::int64_t deadline, next;
    ExchangeStateType repaired;
    std::int32_t wantTarget, wantStageMin, wantStageMax;
    std::int64_t wantDeadline, wantNext;  // seconds from now; -1: as stored
  };
  // Too large for 32 bits, so it also shows that the saved times keep their full 64-bit value when
  // written and read back.
  constexpr std::int64_t kCenturies = 4'000'000'000'000;
  // The missing target becomes 12 + 5 = 17, and a missing or absurd deadline becomes now + 3600.
  // Positions are pulled into 0 to 149, the top of the range a completed prize can start from. A
  // lost next advance becomes now + 600, the period of the row that covers position 120.
  const Case cases[] = {
      {"a task without a target", 2, 0, 0, 1'700'001'000, 0, ExchangeStateType::Task, 17, 0, 0, -1, -1},
      {"a task without a deadline", 2, 20, 0, 0, 0, ExchangeStateType::Task, 20, 0, 0, 3600, -1},
      {"a deadline centuries ahead", 2, 20, 0, kCenturies, 0, ExchangeStateType::Task, 20, 0, 0, 3600, -1},
      {"a negative queue position", 3, 17, -50, 0, 1'700'000'300, ExchangeStateType::Complete, 17, 0, 0, -1, -1},
      {"an enormous queue position", 3, 17, 2'000'000'000, 0, 1'700'000'300, ExchangeStateType::Complete, 17, 149, 149, -1, -1},
      {"a queue without its next advance", 3, 17, 120, 0, 0, ExchangeStateType::Complete, 17, 120, 120, -1, 600},
      {"a next advance centuries ahead", 3, 17, 120, 0, kCenturies, ExchangeStateType::Complete, 17, 120, 120, -1, 600},
      {"an unknown state after a claim", 9, 17, 0, 1'700'001'000, 0, ExchangeStateType::Task, 17, 0, 0, -1, -1},
      {"an unknown state in the queue", -4, 17, 120, 0, 1'700'000'300, ExchangeStateType::Complete, 17, 120, 120, -1, -1},
      {"an unknown state, never claimed", 7, 0, 0, 0, 0, ExchangeStateType::Unlocked, 0, 0, 0, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    // All five saved fields are written for each case, so nothing repaired in the previous one
    // carries over.
    Prefs().ExchangeStateType("1", true, c.state);
    Prefs().ExchangeTaskTarget("1", true, c.target);
    Prefs().ExchangeStage("1", true, c.stage);
    Prefs().ExchangeTaskTime("1", true, c.deadline);
    Prefs().ExchangeOrderLastTime("1", true, c.next);
    ExchangeProgress progress(Prize("1"));
    EXPECT_EQ(progress.Stored(), c.repaired);
    // The second read must find the repaired values already saved. The count of one error that
    // follows covers both reads, so a repair that was not written back would show as two.
    EXPECT_EQ(progress.Stored(), c.repaired);
    EXPECT_EQ(ErrorsSaying(log, "the saved progress of prize 1 was damaged"), 1);
    EXPECT_EQ(Prefs().ExchangeTaskTarget("1"), c.wantTarget);
    EXPECT_GE(Prefs().ExchangeStage("1"), c.wantStageMin);
    EXPECT_LE(Prefs().ExchangeStage("1"), c.wantStageMax);
    const std::int64_t now = ExchangeClock::Now();
    EXPECT_EQ(Prefs().ExchangeTaskTime("1"), c.wantDeadline < 0 ? c.deadline : now + c.wantDeadline);
    EXPECT_EQ(Prefs().ExchangeOrderLastTime("1"), c.wantNext < 0 ? c.next : now + c.wantNext);
  }
}

}  // namespace
