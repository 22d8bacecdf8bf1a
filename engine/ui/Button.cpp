#include "engine/ui/Button.h"

namespace engine::ui {

void Button::OnPointerClick(const PointerEvent&) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  // A handler may add or remove handlers (or hide the button): run the ones there were.
  const std::vector<Handler> handlers = onClick_;
  for (const Handler& handler : handlers)
    if (handler) handler();
}

}  // namespace engine::ui
