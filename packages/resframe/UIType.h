#pragma once
// Normal: at most one view of a class; Many: several of one class may be handed out at once.
#include <cstdint>

namespace MarlResFrame::UI {

enum class UIType : std::int32_t { Normal = 0, Many = 1 };

}  // namespace MarlResFrame::UI
