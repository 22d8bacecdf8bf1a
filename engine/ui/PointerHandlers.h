#pragma once
// What interface components answer, as the pointer dispatch finds them: the component nearest
// the graphic under the pointer (on its node or above it) that answers the kind of event gets it,
// so a tap on a button's label reaches the button and a drag on a list row moves the list.
#include "engine/core/Math.h"

namespace engine::ui {

struct PointerEvent {
  Vec2 position;       // screen pixels, from the lower-left
  Vec2 pressPosition;  // where the pointer went down
  Vec2 delta;          // screen pixels since the last drag step
  float wheelSteps = 0;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEvent& e) = 0;
  // The press ended: released, or taken over by a drag (then no click follows).
  virtual void OnPointerUp(const PointerEvent& e) = 0;
};

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  // Pressed and released on the same handler without a drag in between.
  virtual void OnPointerClick(const PointerEvent& e) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent& e) = 0;
  virtual void OnDrag(const PointerEvent& e) = 0;
  virtual void OnEndDrag(const PointerEvent& e) = 0;
};

class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(const PointerEvent& e) = 0;
};

// The focus: a press selects the nearest of these under the pointer and deselects the one before
// (a press on nothing selectable deselects); the selected one hears every frame.
class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() = 0;
  virtual void OnDeselect() = 0;
  virtual void OnUpdateSelected() = 0;
};

}  // namespace engine::ui
