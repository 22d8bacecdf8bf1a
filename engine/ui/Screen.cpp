/*
 * Reports the render system's current size and keeps one shared safe-area override, which is
 * clipped anew at each query so that it follows a change of screen size.
 */
#include "engine/ui/Screen.h"

#include "engine/core/LazyInstance.h"
#include "engine/render/RenderSystem.h"

namespace engine::ui {
namespace {

struct SafeAreaSetting {
  std::optional<UiRect> area;
};

SafeAreaSetting& Setting() {
  return LazyInstance<SafeAreaSetting>::Get([] { return new SafeAreaSetting(); });
}

}  // namespace

int Screen::Width() { return render::RenderSystem::Current().Width(); }
int Screen::Height() { return render::RenderSystem::Current().Height(); }

UiRect Screen::SafeArea() {
  const UiRect whole{{0, 0}, {static_cast<float>(Width()), static_cast<float>(Height())}};
  const auto& area = Setting().area;
  if (!area) return whole;
  const UiRect clipped = area->Intersect(whole);
  // An area wholly off the screen leaves nothing after clipping; the whole screen is used then, so
  // callers do not lay out in an empty rectangle.
  return clipped.Empty() ? whole : clipped;
}

void Screen::SetSafeArea(std::optional<UiRect> area) { Setting().area = area; }

}  // namespace engine::ui
