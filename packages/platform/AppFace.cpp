/*
 * Inert defaults for the package's services. Click sounds and the user type are ignored and each
 * language key yields an empty string, while bundle loading and both notices are forwarded to the
 * Common package's own Self object.
 */
#include "packages/platform/AppFace.h"

#include "engine/core/LazyInstance.h"
#include "packages/common/model/AppFace.h"

namespace MarlPlatform {

AppFace& AppFace::Self() {
  return engine::LazyInstance<AppFace>::Get([] { return new AppFace(); });
}

void AppFace::PlayClickAuio(std::int32_t) {}

std::string AppFace::GetLanguage(const std::string&) { return {}; }

std::shared_ptr<void> AppFace::LoadAbOfKind(std::string_view resPathObj, std::string_view abName,
                                            const engine::resources::ResourceKind& kind) {
  return Common::AppFace::Self().LoadAbOfKind(resPathObj, abName, kind);
}

void AppFace::Notice(const std::string& str) { Common::AppFace::Self().Notice(str); }

void AppFace::NoticeMsg(const std::string& str) { Common::AppFace::Self().NoticeMsg(str); }

void AppFace::UserType(bool) {}

}  // namespace MarlPlatform
