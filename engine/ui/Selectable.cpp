/*
 * Tracks whether the control is held and writes the matching tint to its target graphic. Pointer
 * events change only pressed_, and ApplyTint works the colour out from scratch from the enabled
 * state, IsInteractable and pressed_. Since this is repeated every frame, a tint set directly on
 * the target graphic does not last while the control updates.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/UiLayout.h"

namespace engine::ui {

bool Selectable::IsInteractable() const {
  if (!interactable) return false;
  const auto placement = UiLayout::Find(GetNode());
  // Off any canvas there is no placement, so the control's own flag decides alone.
  return !placement || placement->interactable;
}

void Selectable::OnPointerDown(const PointerEvent&) {
  // A press that starts while the control does not answer is not remembered, so turning it on
  // mid-press does not show it as held.
  pressed_ = IsInteractable();
  ApplyTint();
}

void Selectable::OnPointerUp(const PointerEvent&) {
  pressed_ = false;
  ApplyTint();
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetNode().GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  PointerInput::Instance();
  SetWantsUpdate(true);
  ApplyTint();
}

void Selectable::OnDisable() {
  pressed_ = false;
  ApplyTint();
}

// Every frame: a canvas group above may turn the control off without telling it.
void Selectable::Update() { ApplyTint(); }

void Selectable::ApplyTint() {
  if (!targetGraphic) return;
  if (!IsActiveAndEnabled())
    targetGraphic->tint = normalColor;
  else
    targetGraphic->tint = !IsInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor;
}

}  // namespace engine::ui
