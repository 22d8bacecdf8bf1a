#include "packages/common/util/CommonSettings.h"

#include "engine/core/Settings.h"

namespace Common {

void RegisterCommonSettings(engine::Settings& settings) { settings.SetDefault(kTableKeySetting, "tqmwz"); }

}  // namespace Common
