#pragma once
// One prize row of the exchange screen: it shows the prize's state (exactly one of the groups
// "Unlocked_", "Unlockeable_", "Task_", "Complete_"), its progress and its card picture, runs the
// task countdown and the delivery queue once a second on the process-wide routine host (so both
// go on while the screen is hidden), and performs the claim after the cash-out popup confirms it.
// The row's view is a clone of the row template that the exchange screen owns.
#include "engine/core/Routine.h"
#include "packages/exchange/ExchangeProgress.h"
#include "packages/exchange/ExchangeStateType.h"
#include "packages/exchange/Exchange_MoneyType.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class Node;
}
namespace engine::ui {
class Image;
}
class UIText;
class UITextPro;

namespace Exchange {

namespace Table {
struct TBL_ExchangeCardData;
}

class ExchangeItem {
 public:
  // The colour of the numbers in the countdown and queue sentences.
  static constexpr const char* kHighlight = "#FFF562";

  ExchangeItem() = default;
  ExchangeItem(const ExchangeItem&) = delete;
  ExchangeItem& operator=(const ExchangeItem&) = delete;
  ~ExchangeItem();

  // Binds the row's nodes, its prize value, its claim button and its balance icon.
  void Init(engine::Node* viewNode, const Table::TBL_ExchangeCardData& data);
  // Evaluates, stores and shows the state; (re)starts the countdown or the queue routine.
  void RefreshState();
  // The card the row shows: a claimed row's own (card 1 when none was kept), else `cardNum`.
  void RefreshCard(std::int32_t cardNum);
  // The claim button: the cash-out popup, and the claim when it confirms.
  void UnlockeableClick();

  const Table::TBL_ExchangeCardData* data = nullptr;
  engine::Node* viewNode = nullptr;
  ExchangeStateType exChangeStateType = ExchangeStateType::Unlocked;
  std::string key;
  Exchange_MoneyType moneyType = Exchange_MoneyType::Cash;
  engine::Node* Unlocked_ = nullptr;
  engine::Node* Unlockeable_ = nullptr;
  engine::Node* Task_ = nullptr;
  engine::Node* Complete_ = nullptr;
  std::int32_t cardNum = 1;
  engine::ui::Image* fill = nullptr;
  engine::ui::Image* cardImg = nullptr;
  engine::ui::Image* cashImg = nullptr;
  engine::ui::Image* fillTask = nullptr;
  UIText* fillText = nullptr;
  UIText* fillTaskText = nullptr;
  UITextPro* taskText = nullptr;
  UITextPro* completeText = nullptr;
  engine::RoutineHandle completeCor;
  engine::RoutineHandle taskCor;

 private:
  void Confirm(bool ok);
  void ShowUnlocked();
  void ShowTaskProgress();
  // The countdown sentence for `remaining` seconds, and the queue sentence for `position`.
  void ShowCountdown(std::int64_t remaining);
  void ShowQueue(std::int32_t position);
  void StopRoutines();
  static engine::Routine TaskIE(ExchangeItem* item);
  static engine::Routine CompleteIE(ExchangeItem* item);

  std::optional<ExchangeProgress> progress_;
};

}  // namespace Exchange
