#pragma once
// What the Exchange package (the prize exchange) needs from the application.
#include "engine/render/Sprite.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Exchange {

class IAppFace {
 public:
  virtual ~IAppFace() = default;

  virtual float GoodsValue() = 0;
  virtual void SetGoodsValue(float value) = 0;
  virtual float CashValue() = 0;
  virtual void SetCashValue(float value) = 0;
  virtual float CardValue() = 0;
  virtual void SetCardValue(float value) = 0;
  virtual std::int32_t TaskValue() = 0;
  virtual void PlayClickAuio(std::int32_t audioId) = 0;
  virtual std::string GetCountryCode() = 0;
  virtual void RefreshLanguage() = 0;
  virtual std::string GetLanguage_Exchange(const std::string& key) = 0;
  virtual std::string GetLanguage_Exchange(const std::string& key, const std::vector<std::string>& args) = 0;
  virtual void Notice(const std::string& str) = 0;
  virtual void NoticeMsg(const std::string& str) = 0;
  // A picture of the whole texture `abName` of folder `aBType`, pivot at the centre; null when
  // there is no such texture.
  virtual engine::render::SpritePtr LoadAbGooods_Sprite(std::string_view aBType, std::string_view abName) = 0;
  virtual std::string GetCurrencyValue(float value) = 0;
  // A prize was claimed: whatever shows the cash task (the HUD) reads it again.
  virtual void RefreshCashTask() = 0;
};

}  // namespace Exchange
