#pragma once
// A vertical scroll view: its `content` (a child of the viewport, usually with a
// VerticalLayoutGroup that fits its height) moves up and down inside the `viewport` (its own node
// unless set; give it a RectMask2D and a raycast target). A drag moves it with the finger and
// lets it glide on when released (slowing by `decelerationRate` each second), the wheel moves it
// `scrollSensitivity` canvas units a step, and it never leaves its ends: content shorter than the
// viewport stays at the top. Disable the component to stop scrolling.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::ui {

class RectTransform;

class ScrollRect : public Component, public IDragHandler, public IScrollHandler {
 public:
  RectTransform* content = nullptr;
  RectTransform* viewport = nullptr;
  bool inertia = true;
  float decelerationRate = 0.135f;
  float scrollSensitivity = 80;

  // 1 at the top, 0 at the bottom (1 when everything fits).
  float VerticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float position);
  // Canvas units a second the content glides at (up positive).
  float Velocity() const { return velocity_; }
  bool Dragging() const { return dragging_; }

  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent& e) override;
  void OnScroll(const PointerEvent& e) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Span {
    float hidden = 0;  // how much of the content does not fit, canvas units
    float below = 0;   // how far the content's top is above the viewport's top (0 .. hidden)
    float unitsPerLocal = 1;  // canvas units per unit of the content's parent
  };
  bool Measure(Span& span) const;
  // Moves the content up by `units` canvas units, kept within its ends; false when it hit one.
  bool MoveBy(float units);

  float velocity_ = 0;
  bool dragging_ = false;
  float lastPosition_ = 0;
};

}  // namespace engine::ui
