/*
 * Supplies the table key's built-in value as an overridable default.
 */
#include "packages/common/CommonSettings.h"

#include "engine/core/Settings.h"

namespace Common {

void RegisterCommonSettings(engine::Settings& settings) { settings.SetDefault(kTableKeySetting, "tqmwz"); }

}  // namespace Common
