#include "packages/exchange/ExchangeProgress.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "packages/exchange/AppFace.h"
#include "packages/exchange/ExchangeClock.h"
#include "packages/exchange/ExchangeGamePrefs.h"
#include "packages/exchange/TBL_ExchangeOrder.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace Exchange {
namespace {

using Table::TBL_ExchangeOrder;
using Table::TBL_ExchangeOrderData;

ExchangeGamePrefs& Prefs() { return ExchangeGamePrefs::Instance(); }

// A uniform whole number from `lo` to `hi`, both included.
std::int32_t Draw(std::int32_t lo, std::int32_t hi) {
  if (hi < lo) std::swap(lo, hi);
  return engine::App::Current().GetRandom().Range(lo, hi + 1);
}

void SetBalance(Exchange_MoneyType type, float value) {
  IAppFace& face = AppFace::Instance();
  switch (type) {
    case Exchange_MoneyType::Goods: face.SetGoodsValue(value); break;
    case Exchange_MoneyType::Cash: face.SetCashValue(value); break;
    case Exchange_MoneyType::Card: face.SetCardValue(value); break;
  }
}

}  // namespace

ExchangeProgress::ExchangeProgress(const Table::TBL_ExchangeCardData& data) : data_(data), key_(data.Only_Key()) {}

float ExchangeProgress::Balance() const {
  IAppFace& face = AppFace::Instance();
  switch (data_.moneyType) {
    case Exchange_MoneyType::Goods: return face.GoodsValue();
    case Exchange_MoneyType::Cash: return face.CashValue();
    case Exchange_MoneyType::Card: return face.CardValue();
  }
  return 0;
}

std::int32_t ExchangeProgress::Level() const { return AppFace::Instance().TaskValue(); }

ExchangeStateType ExchangeProgress::Stored() {
  Repair();
  return static_cast<ExchangeStateType>(Prefs().ExchangeStateType(key_));
}

void ExchangeProgress::Repair() {
  ExchangeGamePrefs& prefs = Prefs();
  const std::int32_t stored = prefs.ExchangeStateType(key_);
  const std::int64_t now = ExchangeClock::Now();
  std::vector<std::string> faults;
  auto state = static_cast<ExchangeStateType>(stored);
  if (stored < 0 || stored > static_cast<std::int32_t>(ExchangeStateType::Complete)) {
    // What the other values show of a claim: a queue's next advance, a task's target.
    state = prefs.ExchangeOrderLastTime(key_) > 0 ? ExchangeStateType::Complete
            : prefs.ExchangeTaskTarget(key_) > 0  ? ExchangeStateType::Task
                                                  : ExchangeStateType::Unlocked;
    faults.push_back(fmt::format("state {0} is no state, read as {1}", stored, Name(state)));
    prefs.ExchangeStateType(key_, true, static_cast<std::int32_t>(state));
  }
  if (state == ExchangeStateType::Task) {
    if (prefs.ExchangeTaskTarget(key_) <= 0) {
      const std::int32_t target = Level() + data_.taskNeed;
      faults.push_back(fmt::format("a task without a target gets level {0}", target));
      prefs.ExchangeTaskTarget(key_, true, target);
    }
    const std::int64_t deadline = prefs.ExchangeTaskTime(key_);
    if (deadline <= 0 || deadline - now > data_.taskTimeLimit + kClockSlack) {
      faults.push_back(fmt::format("the deadline {0} becomes {1} seconds from now", deadline, data_.taskTimeLimit));
      prefs.ExchangeTaskTime(key_, true, now + data_.taskTimeLimit);
    }
  }
  if (state == ExchangeStateType::Complete) {
    const TBL_ExchangeOrderData* first = TBL_ExchangeOrder::Instance().GetMax();
    const std::int32_t highest = (first ? first->stage : 0) + kQueueJoinMax;
    const std::int32_t position = prefs.ExchangeStage(key_);
    if (position < 0 || position > highest) {
      const std::int32_t kept = std::clamp(position, 0, highest);
      faults.push_back(fmt::format("the queue position {0} becomes {1}", position, kept));
      prefs.ExchangeStage(key_, true, kept);
    }
    const TBL_ExchangeOrderData* pacing = TBL_ExchangeOrder::Instance().GetOrderData(prefs.ExchangeStage(key_));
    const std::int64_t period = pacing ? std::max(pacing->time, 0) : 0;
    const std::int64_t next = prefs.ExchangeOrderLastTime(key_);
    if (next <= 0 || next - now > period + kClockSlack) {
      faults.push_back(fmt::format("the next queue advance {0} becomes {1} seconds from now", next, period));
      prefs.ExchangeOrderLastTime(key_, true, now + period);
    }
  }
  if (faults.empty()) return;
  std::string all;
  for (const std::string& fault : faults) all += (all.empty() ? "" : "; ") + fault;
  engine::Log::Error("the saved progress of prize {0} was damaged: {1}", key_, all);
}

ExchangeStateType ExchangeProgress::Evaluate() {
  ExchangeStateType state = Stored();
  if (state == ExchangeStateType::Task && Level() >= Target()) {
    JoinQueue();
    state = ExchangeStateType::Complete;
  }
  if (state == ExchangeStateType::Unlockeable && Balance() < static_cast<float>(data_.need)) state = ExchangeStateType::Unlocked;
  else if (state == ExchangeStateType::Unlocked && Balance() >= static_cast<float>(data_.need)) {
    Prefs().ExchangeStateType(key_, true, static_cast<std::int32_t>(ExchangeStateType::Unlockeable));
    state = ExchangeStateType::Unlockeable;
  }
  return state;
}

void ExchangeProgress::JoinQueue() {
  const TBL_ExchangeOrderData* first = TBL_ExchangeOrder::Instance().GetMax();
  ExchangeGamePrefs& prefs = Prefs();
  prefs.ExchangeStateType(key_, true, static_cast<std::int32_t>(ExchangeStateType::Complete));
  prefs.ExchangeStage(key_, true, (first ? first->stage : 0) + Draw(kQueueJoinMin, kQueueJoinMax));
  prefs.ExchangeOrderLastTime(key_, true, ExchangeClock::Now() + (first ? std::max(first->time, 0) : 0));
}

bool ExchangeProgress::Claim(std::int32_t cardNum) {
  const float balance = Balance();
  if (Stored() != ExchangeStateType::Unlockeable || balance < static_cast<float>(data_.need)) {
    engine::Log::Debug("prize {0} is not claimable now; the confirmation changes nothing", key_);
    return false;
  }
  const std::int32_t level = Level();
  SetBalance(data_.moneyType, balance - static_cast<float>(data_.need));
  ExchangeGamePrefs& prefs = Prefs();
  prefs.ExchangeStateType(key_, true, static_cast<std::int32_t>(ExchangeStateType::Task));
  prefs.ExchangeTaskTime(key_, true, ExchangeClock::Now() + data_.taskTimeLimit);
  prefs.ExchangeTaskTarget(key_, true, level + data_.taskNeed);
  prefs.ExchangeCardKey(key_, true, cardNum);
  return true;
}

std::int64_t ExchangeProgress::Remaining() const { return Prefs().ExchangeTaskTime(key_) - ExchangeClock::Now(); }

void ExchangeProgress::Expire() { Prefs().ExchangeStateType(key_, true, static_cast<std::int32_t>(ExchangeStateType::Unlocked)); }

std::int32_t ExchangeProgress::Position() const { return Prefs().ExchangeStage(key_); }

const TBL_ExchangeOrderData* ExchangeProgress::Pacing(std::int32_t position) {
  const TBL_ExchangeOrderData* row = TBL_ExchangeOrder::Instance().GetOrderData(position);
  if (row && row->time > 0) return row;
  if (!holdLogged_)
    engine::Log::Error("the delivery queue of prize {0} holds at {1}: {2}", key_, position,
                       row ? fmt::format("order row {0} advances every {1} seconds, not above 0", row->id, row->time)
                           : std::string("there are no order rows"));
  holdLogged_ = true;
  return nullptr;
}

std::int32_t ExchangeProgress::CatchUp() {
  ExchangeGamePrefs& prefs = Prefs();
  const std::int64_t now = ExchangeClock::Now();
  const std::int64_t start = prefs.ExchangeOrderLastTime(key_);
  const std::int32_t from = prefs.ExchangeStage(key_);
  std::int64_t next = start;
  std::int32_t position = from;
  for (int advances = 0; next < now && advances < kAdvancesAPass; ++advances) {
    const TBL_ExchangeOrderData* row = Pacing(position);
    if (!row) break;
    if (row->deliveryNumMin == 0 && row->deliveryNumMax == 0) {
      // A row that moves nobody: every period due passes at once.
      next += (now - next + row->time - 1) / row->time * row->time;
      break;
    }
    const std::int64_t moved = static_cast<std::int64_t>(position) - Draw(row->deliveryNumMin, row->deliveryNumMax);
    position = static_cast<std::int32_t>(std::max<std::int64_t>(moved, std::numeric_limits<std::int32_t>::min()));
    next += row->time;
  }
  // Written once: a week away costs two writes, not two a period.
  if (position != from) prefs.ExchangeStage(key_, true, position);
  if (next != start) prefs.ExchangeOrderLastTime(key_, true, next);
  return position;
}

}  // namespace Exchange
