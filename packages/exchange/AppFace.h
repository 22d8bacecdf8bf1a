#pragma once
// The Exchange package's holder of the application's services, with inert defaults until the
// application plugs its implementation in (see Common::AppFace). Its defaults keep the four
// balances as plain values of its own.
#include "packages/exchange/IAppFace.h"

namespace Exchange {

class AppFace : public IAppFace {
 public:
  static AppFace& Self();
  static IAppFace& Instance() { return *Self().iFace; }
  void AssembleAppFace(IAppFace* appFace) { iFace = appFace; }

  float GoodsValue() override { return goodsValue; }
  void SetGoodsValue(float value) override { goodsValue = value; }
  float CashValue() override { return cashValue; }
  void SetCashValue(float value) override { cashValue = value; }
  float CardValue() override { return cardValue; }
  void SetCardValue(float value) override { cardValue = value; }
  std::int32_t TaskValue() override { return taskValue; }
  void SetTaskValue(std::int32_t value) { taskValue = value; }
  void PlayClickAuio(std::int32_t audioId) override;
  // "US".
  std::string GetCountryCode() override;
  void RefreshLanguage() override;
  // The Exchange language table's text (with the arguments in its placeholders).
  std::string GetLanguage_Exchange(const std::string& key) override;
  std::string GetLanguage_Exchange(const std::string& key, const std::vector<std::string>& args) override;
  void Notice(const std::string& str) override;
  void NoticeMsg(const std::string& str) override;
  // From the built-in resources.
  engine::render::SpritePtr LoadAbGooods_Sprite(std::string_view aBType, std::string_view abName) override;
  // The value in the "0.##" pattern, without a currency symbol.
  std::string GetCurrencyValue(float value) override;
  // Nothing shows a cash task without the application.
  void RefreshCashTask() override {}

  IAppFace* iFace = this;
  float goodsValue = 0;
  float cashValue = 0;
  std::int32_t taskValue = 0;
  float cardValue = 0;
};

}  // namespace Exchange
