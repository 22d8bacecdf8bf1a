#pragma once
// The prize exchange: a title naming the top prize, the player's balance, a card selector and a
// scrolling list with one row per prize (ExchangeItem), with a button for the instructions and
// one that closes the screen. It is built on its first opening (rows cloned from the row template
// in prize order, card entries from the card template in the currency's order) and only
// refreshed at later openings; the first showing selects the first card.
#include "packages/exchange/ExchangeCardItem.h"
#include "packages/exchange/ExchangeItem.h"
#include "packages/exchange/ExchangeView.h"
#include "packages/resframe/UIBase.h"

#include <memory>
#include <vector>

class UIText;
class UITextPro;

namespace Exchange {

class UIExchange : public ExchangeView<MarlResFrame::UI::UIBase> {
 public:
  static constexpr const char* kRowTemplate = "Root/Scroll/Content/ExChangeItem";
  static constexpr const char* kCardTemplate = "Root/Cards/CardItem";

  MarlResFrame::UI::UILayer GetUILayer() const override { return MarlResFrame::UI::UILayer::Middle; }

  // Every row's state, in prize order, and the balance.
  void Refresh();
  // Selects a card: its highlight shows, the previous one's goes, and every row takes it.
  void Click(ExchangeCardItem& exchangeCardItem);
  void InstructionsClick();
  void OnLanguage() override;
  // Escape or the back gesture leaves the screen as its back arrow does (a popup over it goes first).
  bool OnBack() override;

  std::vector<std::unique_ptr<ExchangeItem>> exchangeItems;
  std::vector<std::unique_ptr<ExchangeCardItem>> exchangeCardItems;
  ExchangeCardItem* lastCardItem = nullptr;
  UITextPro* titleText = nullptr;

 protected:
  void OnInit() override;
  void OnShow() override;

 private:
  void BuildRows();
  void BuildCards();

  UIText* balanceText = nullptr;
};

}  // namespace Exchange
