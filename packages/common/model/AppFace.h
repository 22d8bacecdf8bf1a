#pragma once
// The Common package's holder of the application's services: `Instance()` is the implementation
// in force, the holder itself until the application plugs its own in. The holder's own answers
// are inert defaults, so the package works with no application behind it.
#include "packages/common/model/IAppFace.h"

namespace Common {

class AppFace : public IAppFace {
 public:
  // The holder, created on first use.
  static AppFace& Self();
  static IAppFace& Instance() { return *Self().iFace; }
  void AssembleAppFace(IAppFace* appFace) { iFace = appFace; }

  // A resource of the built-in (packaged) resources at "resPathObj/abName", or null.
  static std::shared_ptr<void> FindBuiltIn(std::string_view resPathObj, std::string_view abName,
                                           const engine::resources::ResourceKind& kind);

  void PlayClickAuio(std::int32_t audioId) override;
  void Vibrate(std::int32_t l) override;
  std::string GetLanguage(const std::string& key) override;
  std::int32_t GetLanguageKey() override;
  // Throws std::runtime_error "内部资源为空！ " + path when the built-in resource is missing.
  std::shared_ptr<void> LoadAbOfKind(std::string_view resPathObj, std::string_view abName,
                                     const engine::resources::ResourceKind& kind) override;
  void RefreshLanguage() override;
  bool PlayInterstitialAd(const EnumValue& adInterstitialType) override;
  bool PlayRewardedAd(const EnumValue& adRewardedType, std::function<void(bool)> action) override;
  void Notice(const std::string& str) override;
  void NoticeMsg(const std::string& str) override;
  // A promise that is never settled.
  std::shared_ptr<Promise<bool, std::string>> GetWeb(const std::string& url) override;
  void Log_Upload(const std::string& key, const std::string& value) override;
  void Log_Upload(const std::string& key) override;

  IAppFace* iFace = this;
};

}  // namespace Common
