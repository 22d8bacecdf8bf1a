#pragma once
// Turns the pointer, the wheel and the keyboard into interface events, once a frame after the
// components' updates: a press goes to the nearest handler above the graphic the hit test finds
// (the same hit test as taps and IsPointerOverNode), a release on the same handler clicks it, a
// move of more than a few pixels while pressed becomes a drag of the nearest drag handler (and
// the press gives up its click), the wheel scrolls what is under the pointer, and the selected
// component (a focused input field) hears every frame. Created by the first interface control.
#include "engine/core/Math.h"
#include "engine/ui/PointerHandlers.h"

#include <cstdint>

namespace engine {
class App;
class Component;
class Node;
}  // namespace engine

namespace engine::ui {

class PointerInput {
 public:
  // Screen pixels a pressed pointer moves before a drag begins.
  static constexpr float kDragThreshold = 10;

  static PointerInput& Instance();

  explicit PointerInput(App& app);
  ~PointerInput();
  PointerInput(const PointerInput&) = delete;
  PointerInput& operator=(const PointerInput&) = delete;

  // The frame's step; public for drivers that step by hand.
  void Step();

  // The selected component, or null.
  Component* Selected() const;
  // Selects `component` (null: nothing), deselecting the one before.
  void Select(Component* component);

 private:
  // A component found for an event, held by its node's id so that a destroyed one is let go.
  struct Ref {
    std::uint64_t node = 0;
    Component* component = nullptr;
    Component* Get() const;
  };
  template <typename Handler>
  static Ref Find(const Node* from);
  template <typename Handler>
  static Handler* As(const Ref& ref);

  void Press(Vec2 at);
  void Move(Vec2 at);
  void Release(Vec2 at);
  void Scroll(Vec2 at, float steps);
  PointerEvent Event(Vec2 at) const { return {at, pressAt_, at - lastAt_, 0}; }

  App& app_;
  int hook_ = 0;
  Ref down_, click_, drag_, selected_;
  bool pressed_ = false;
  bool dragging_ = false;
  Vec2 pressAt_, lastAt_;
};

}  // namespace engine::ui
