#pragma once
// The game's side of the three packages' facades: one object that answers all of them, plugged
// into their holders at start-up (Init), and that the game also calls directly. Each operation
// goes to the game's own store or manager: ads to AdMgr (recorded for the script's dump),
// vibration, analytics and the country to the host (GameToPlatform), the attribution to AF_Earn.
#include "packages/common/model/IAppFace.h"
#include "packages/exchange/IAppFace.h"
#include "packages/platform/AdInterstitialType.h"
#include "packages/platform/AdRewardedType.h"
#include "packages/platform/IAppFace.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class AppFaceMgr : public Common::IAppFace, public MarlPlatform::IAppFace, public Exchange::IAppFace {
 public:
  static AppFaceMgr& Instance();

  // Plugs this object into the Common, MarlPlatform and Exchange holders, in that order.
  void Init();

  float GoodsValue() override;
  void SetGoodsValue(float value) override;
  float CashValue() override;
  void SetCashValue(float value) override;
  float CardValue() override;
  void SetCardValue(float value) override;
  // The current level: the exchange's task progress.
  std::int32_t TaskValue() override;
  void SetTaskValue(std::int32_t value);

  std::string GetLanguage(const std::string& key) override;
  std::string GetLanguage(const std::string& key, const std::vector<std::string>& args);
  std::string GetLanguage_Exchange(const std::string& key) override;
  std::string GetLanguage_Exchange(const std::string& key, const std::vector<std::string>& args) override;
  std::int32_t GetLanguageKey() override;
  void RefreshLanguage() override;

  void PlayClickAuio(std::int32_t audioId) override;
  void PlayAuio(std::int32_t id);
  void Vibrate(std::int32_t l) override;

  std::shared_ptr<void> LoadAbOfKind(std::string_view resPathObj, std::string_view abName,
                                     const engine::resources::ResourceKind& kind) override;
  template <typename T>
  std::shared_ptr<T> LoadAb(std::string_view resPathObj, std::string_view abName) {
    return std::static_pointer_cast<T>(LoadAbOfKind(resPathObj, abName, engine::resources::ResourceKindOf<T>()));
  }
  engine::render::SpritePtr LoadAb_Sprite(std::string_view aBType, std::string_view abName);
  engine::render::SpritePtr LoadAbGooods_Sprite(std::string_view aBType, std::string_view abName) override;

  bool PlayInterstitialAd(const Common::EnumValue& adInterstitialType) override;
  bool PlayInterstitialAd(MarlPlatform::AdInterstitialType type) { return PlayInterstitialAd(Common::ToEnumValue(type)); }
  bool PlayRewardedAd(const Common::EnumValue& adRewardedType, std::function<void(bool)> action) override;
  bool PlayRewardedAd(MarlPlatform::AdRewardedType type, std::function<void(bool)> action) {
    return PlayRewardedAd(Common::ToEnumValue(type), std::move(action));
  }

  void Notice(const std::string& str) override;
  void NoticeMsg(const std::string& str) override;
  void UserType(bool isNotOrganic) override;
  void Log_Upload(const std::string& key, const std::string& value) override;
  void Log_Upload(const std::string& key) override;
  // An event the host only logs.
  void LogOnly_Upload(const std::string& key);
  // The web service's GET of `url`, and of the content server's address followed by `abName`.
  std::shared_ptr<Common::Promise<bool, std::string>> GetWeb(const std::string& url) override;
  std::shared_ptr<Common::Promise<bool, std::string>> GetAB(const std::string& abName);
  std::string GetCountryCode() override;
  // The amount in the display currency, symbol first.
  std::string GetCurrencyValue(float value) override;
  // Raises RefreshCashTask on the game's model: the HUD's cash task follows a claim.
  void RefreshCashTask() override;
};
