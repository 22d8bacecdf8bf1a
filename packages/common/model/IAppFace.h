#pragma once
// What the Common package needs from the application that embeds it. The holder (AppFace)
// answers with inert defaults until the application plugs its implementation in.
#include "engine/resources/ResourceKind.h"
#include "packages/common/util/EnumValue.h"
#include "packages/common/util/Promise.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Common {

class IAppFace {
 public:
  virtual ~IAppFace() = default;

  virtual void PlayClickAuio(std::int32_t audioId) = 0;
  // `l`: a vibration length, passed on unchanged.
  virtual void Vibrate(std::int32_t l) = 0;
  virtual std::string GetLanguage(const std::string& key) = 0;
  virtual std::int32_t GetLanguageKey() = 0;
  // The resource `abName` of folder `resPathObj` of the given kind; see LoadAb.
  virtual std::shared_ptr<void> LoadAbOfKind(std::string_view resPathObj, std::string_view abName,
                                             const engine::resources::ResourceKind& kind) = 0;
  virtual void RefreshLanguage() = 0;
  virtual bool PlayInterstitialAd(const EnumValue& adInterstitialType) = 0;
  // `action` (possibly empty) hears whether the reward was granted.
  virtual bool PlayRewardedAd(const EnumValue& adRewardedType, std::function<void(bool)> action) = 0;
  virtual void Notice(const std::string& str) = 0;
  virtual void NoticeMsg(const std::string& str) = 0;
  // A GET of `url`, answered later with (success, body).
  virtual std::shared_ptr<Promise<bool, std::string>> GetWeb(const std::string& url) = 0;
  virtual void Log_Upload(const std::string& key, const std::string& value) = 0;
  virtual void Log_Upload(const std::string& key) = 0;

  template <typename T>
  std::shared_ptr<T> LoadAb(std::string_view resPathObj, std::string_view abName) {
    return std::static_pointer_cast<T>(LoadAbOfKind(resPathObj, abName, engine::resources::ResourceKindOf<T>()));
  }
};

}  // namespace Common
