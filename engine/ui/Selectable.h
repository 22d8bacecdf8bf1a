#pragma once
// Base of the controls: whether it answers (`interactable`, and no canvas group above it says
// otherwise), and the tint it gives its target graphic (the graphic on its own node unless set):
// normal, pressed while the pointer holds it, disabled when it does not answer.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::ui {

class Graphic;

class Selectable : public Component, public IPointerDownHandler {
 public:
  bool interactable = true;
  Graphic* targetGraphic = nullptr;
  Color normalColor{1, 1, 1, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  bool IsInteractable() const;
  bool IsPressed() const { return pressed_; }

  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void ApplyTint();
  bool pressed_ = false;
};

}  // namespace engine::ui
