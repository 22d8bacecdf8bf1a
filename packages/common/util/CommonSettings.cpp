#include "packages/common/util/CommonSettings.h"

#include "engine/core/Settings.h"

namespace Common {

void RegisterCommonSettings(engine::Settings& settings) {
  settings.SetDefault(kTableKeySetting, "tqmwz");
  settings.SetDefault(kSecretPrefsKeySetting, "5da888230ad33e9e11ed3278e0274784");
  settings.SetDefault(kSecretPrefsIvSetting, "fWr7OO3IWf5h48Gh8V9vfA==");
}

}  // namespace Common
