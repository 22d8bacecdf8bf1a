/*
 * Hands a key's text lookup on to the AppFace facade through one shared instance, and keeps no
 * texts itself.
 */
#include "packages/common/LanguageMgr.h"

#include "engine/core/LazyInstance.h"
#include "packages/common/AppFace.h"

namespace Common {

LanguageMgr& LanguageMgr::Instance() {
  return engine::LazyInstance<LanguageMgr>::Get([] { return new LanguageMgr(); });
}

std::string LanguageMgr::GetLanguage(const std::string& key) const { return AppFace::Instance().GetLanguage(key); }

}  // namespace Common
