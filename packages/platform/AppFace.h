#pragma once
// The MarlPlatform package's holder of the application's services, with inert defaults until the
// application plugs its implementation in (see Common::AppFace).
#include "packages/platform/IAppFace.h"

namespace MarlPlatform {

class AppFace : public IAppFace {
 public:
  static AppFace& Self();
  static IAppFace& Instance() { return *Self().iFace; }
  void AssembleAppFace(IAppFace* appFace) { iFace = appFace; }

  void PlayClickAuio(std::int32_t audioId) override;
  std::string GetLanguage(const std::string& key) override;
  // Throws std::runtime_error "内部资源为空！ " + path when the built-in resource is missing.
  std::shared_ptr<void> LoadAbOfKind(std::string_view resPathObj, std::string_view abName,
                                     const engine::resources::ResourceKind& kind) override;
  void Notice(const std::string& str) override;
  void NoticeMsg(const std::string& str) override;
  void UserType(bool isNotOrganic) override;

  IAppFace* iFace = this;
};

}  // namespace MarlPlatform
