/*
 * Registers the package name as a default setting and reads it back from the current App's
 * settings, with the same fallback.
 */
#include "packages/platform/PlatformSettings.h"

#include "engine/core/App.h"
#include "engine/core/Settings.h"

namespace MarlPlatform {

void PlatformSettings::Register(engine::Settings& settings) { settings.SetDefault(kPackageNameSetting, kPackageName); }

std::string PlatformSettings::PackageName() {
  return engine::App::Current().GetSettings().Get(kPackageNameSetting, kPackageName);
}

}  // namespace MarlPlatform
