/*
 * Supplies the answers given while no application is plugged in: notices go to the debug log, ads
 * count as played, and resources come from the packaged folder. LoadAbOfKind builds on FindBuiltIn
 * and differs only in how it treats a missing resource.
 */
#include "packages/common/model/AppFace.h"

#include "engine/core/LazyInstance.h"
#include "engine/core/Log.h"
#include "engine/resources/ResourceFolder.h"

#include <stdexcept>

namespace Common {

AppFace& AppFace::Self() {
  return engine::LazyInstance<AppFace>::Get([] { return new AppFace(); });
}

std::shared_ptr<void> AppFace::FindBuiltIn(std::string_view resPathObj, std::string_view abName,
                                           const engine::resources::ResourceKind& kind) {
  // The slash is added unconditionally: "ui" and "icon" give "ui/icon", while an empty folder
  // gives "/icon".
  const std::string path = std::string(resPathObj) + "/" + std::string(abName);
  return kind.load(engine::resources::ResourceFolder::Packaged(), path);
}

void AppFace::PlayClickAuio(std::int32_t) {}

void AppFace::Vibrate(std::int32_t) {}

std::string AppFace::GetLanguage(const std::string&) { return {}; }

// 0 is the language tables' Key value, which stands for no language.
std::int32_t AppFace::GetLanguageKey() { return 0; }

std::shared_ptr<void> AppFace::LoadAbOfKind(std::string_view resPathObj, std::string_view abName,
                                            const engine::resources::ResourceKind& kind) {
  std::shared_ptr<void> found = FindBuiltIn(resPathObj, abName, kind);
  // Turns FindBuiltIn's null into an exception, so callers of this holder's LoadAb get a resource
  // or a throw.
  if (!found) throw std::runtime_error("内部资源为空！ " + std::string(resPathObj) + "/" + std::string(abName));
  return found;
}

void AppFace::RefreshLanguage() {}

bool AppFace::PlayInterstitialAd(const EnumValue&) { return true; }

bool AppFace::PlayRewardedAd(const EnumValue&, std::function<void(bool)> action) {
  // Runs before this method returns, so the caller's state must be ready by then; calling an empty
  // std::function would throw.
  if (action) action(true);
  return true;
}

void AppFace::Notice(const std::string& str) { engine::Log::Debug("{0}", str); }

void AppFace::NoticeMsg(const std::string& str) { engine::Log::Debug("{0}", str); }

std::shared_ptr<Promise<bool, std::string>> AppFace::GetWeb(const std::string&) {
  return std::make_shared<Promise<bool, std::string>>();
}

void AppFace::Log_Upload(const std::string&, const std::string&) {}

void AppFace::Log_Upload(const std::string&) {}

}  // namespace Common
