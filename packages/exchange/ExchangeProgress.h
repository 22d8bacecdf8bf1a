#pragma once
// The saved progress of one prize and the rules that move it on: saving up (Unlocked), claimable
// (Unlockeable), claimed with levels to finish before a deadline (Task), and waiting in the
// delivery queue (Complete, final). Balances and the level come through the Exchange facade, the
// time from the network clock, the values from ExchangeGamePrefs. Stored values that are damaged
// or contradict each other are repaired to the nearest sound state, with one logged error, before
// anything reads them; nothing here pays or spends twice, and a clock that goes back only holds
// the queue (its next advance is a stored moment that only ever moves on).
#include "packages/exchange/ExchangeStateType.h"
#include "packages/exchange/TBL_ExchangeCard.h"

#include <cstdint>
#include <string>

namespace Exchange::Table {
struct TBL_ExchangeOrderData;
}

namespace Exchange {

class ExchangeProgress {
 public:
  // A stored deadline or queue advance further ahead than its whole period by more than this is
  // damaged (a clock set back this far before the network time arrives would look the same).
  static constexpr std::int64_t kClockSlack = 24 * 3600;
  // A new queue position is the first order row's stage plus 10 to 49.
  static constexpr std::int32_t kQueueJoinMin = 10, kQueueJoinMax = 49;
  // Queue advances applied in one pass at most; the rest follow in the next passes.
  static constexpr int kAdvancesAPass = 100000;

  explicit ExchangeProgress(const Table::TBL_ExchangeCardData& data);

  const Table::TBL_ExchangeCardData& Data() const { return data_; }
  const std::string& Key() const { return key_; }

  // The stored state, repaired first.
  ExchangeStateType Stored();
  // A refresh's evaluation: a Task whose target is reached joins the queue (Complete), an
  // Unlocked prize whose balance is met becomes Unlockeable; answers the state to show (an
  // Unlockeable prize whose balance fell short again shows as Unlocked, its stored state kept).
  ExchangeStateType Evaluate();

  // The paying balance and the current level, through the facade.
  float Balance() const;
  std::int32_t Level() const;
  // The level to reach: the stored target after a claim, the prize's taskNeed before.
  std::int32_t Target() const { return data_.TaskNeed(); }

  // A confirmed claim: spends `need`, stores Task with its deadline, target and card. Answers
  // false, changing nothing, unless the prize is claimable now (a second confirmation).
  bool Claim(std::int32_t cardNum);
  // Seconds from now to the deadline (negative once it has passed).
  std::int64_t Remaining() const;
  // The deadline passed: back to Unlocked; the balance spent stays spent.
  void Expire();
  // Applies every queue advance due by now and answers the position.
  std::int32_t CatchUp();
  std::int32_t Position() const;

 private:
  void Repair();
  void JoinQueue();
  // The queue's pacing at a position, with a period above zero; null (logged once) otherwise,
  // which holds the queue.
  const Table::TBL_ExchangeOrderData* Pacing(std::int32_t position);

  const Table::TBL_ExchangeCardData& data_;
  std::string key_;
  bool holdLogged_ = false;
};

}  // namespace Exchange
