#pragma once
// Codes delivered by the framework's model, BaseGameModel.
#include <cstdint>

namespace Common {

enum class BaseModelEventType : std::int32_t { RefreshCamMgrBounds = 0 };

}  // namespace Common
