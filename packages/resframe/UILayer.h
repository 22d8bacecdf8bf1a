#pragma once
// The layer a view's node hangs under; layers draw in this order, so a view of a later layer is
// always in front of one of an earlier layer.
#include <cstdint>

namespace MarlResFrame::UI {

enum class UILayer : std::int32_t { Ground = 0, Meun = 1, Middle = 2, Top = 3, Guide = 4, Other = 5 };

inline constexpr int kUILayerCount = 6;

}  // namespace MarlResFrame::UI
