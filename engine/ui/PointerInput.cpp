/*
 * Dispatches pointer, wheel and selection events from a hook in the frame loop. A press runs the
 * hit test once and remembers the handlers for down, click and drag; later moves and the release
 * go to those, not to what lies under the pointer by then. The remembered handlers are Refs,
 * checked again at each use, since a callback or a scene change may have removed them.
 */
#include "engine/ui/PointerInput.h"

#include "engine/core/App.h"
#include "engine/core/LazyInstance.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneGraph.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

PointerInput& PointerInput::Instance() {
  return LazyInstance<PointerInput>::Get([] { return new PointerInput(App::Current()); });
}

PointerInput::PointerInput(App& app) : app_(app) {
  hook_ = app_.Loop().AddHook(FramePhase::Update, [this] { Step(); });
}

// The hook captures this object, so it must not outlive it.
PointerInput::~PointerInput() { app_.Loop().RemoveHook(hook_); }

// Looks the node up by id before touching the component pointer, so a Ref whose node is gone reads
// as null. A disabled component reads as null too, and gets no further events.
Component* PointerInput::Ref::Get() const {
  if (!component || !App::Current().FindService<SceneGraph>()) return nullptr;
  const Node* n = SceneGraph::Current().FindById(node);
  return n && !n->MarkedForDestroy() && component->IsActiveAndEnabled() ? component : nullptr;
}

template <typename Handler>
PointerInput::Ref PointerInput::Find(const Node* from) {
  for (const Node* n = from; n; n = n->Parent())
    for (Component* c : n->Components())
      if (dynamic_cast<Handler*>(c) && c->IsActiveAndEnabled()) return {n->Id(), c};
  return {};
}

template <typename Handler>
Handler* PointerInput::As(const Ref& ref) {
  return dynamic_cast<Handler*>(ref.Get());
}

void PointerInput::Step() {
  const Input& input = Input::Current();
  const Vec2 at = input.PointerPosition();
  // A frame may hold a release and the next press (two taps in a row) or a press and its release
  // (a quick click): a press from an earlier frame is released first, a press of this frame only
  // when the pointer is no longer held.
  if (pressed_ && input.PointerUp()) Release(input.ReleasePosition());
  if (input.PointerDown()) Press(input.PressPosition());
  if (pressed_ && input.PointerHeld()) Move(at);
  if (pressed_ && !input.PointerHeld()) Release(input.ReleasePosition());
  if (input.WheelSteps() != 0) Scroll(at, input.WheelSteps());
  if (auto* selected = As<ISelectHandler>(selected_)) selected->OnUpdateSelected();
}

Component* PointerInput::Selected() const { return selected_.Get(); }

void PointerInput::Select(Component* component) {
  if (component == selected_.Get()) return;
  // Fetched before selected_ is overwritten. The new selection is in place when OnDeselect runs,
  // so a listener asking for Selected() sees it.
  ISelectHandler* before = As<ISelectHandler>(selected_);
  selected_ = component ? Ref{component->GetNode().Id(), component} : Ref{};
  if (before) before->OnDeselect();
  if (auto* now = As<ISelectHandler>(selected_)) now->OnSelect();
}

void PointerInput::Press(Vec2 at) {
  pressed_ = true;
  dragging_ = false;
  // Both points start here, so the down event has a zero delta.
  pressAt_ = lastAt_ = at;
  const Graphic* hit = EventSystem::Raycast(at);
  const Node* node = hit ? &hit->GetNode() : nullptr;
  // Each kind is searched for separately and may end at a different node: a button in a list can
  // take the click while the list takes the drag.
  down_ = Find<IPointerDownHandler>(node);
  click_ = Find<IPointerClickHandler>(node);
  drag_ = Find<IDragHandler>(node);
  Select(Find<ISelectHandler>(node).component);
  if (auto* down = As<IPointerDownHandler>(down_)) down->OnPointerDown(Event(at));
}

void PointerInput::Move(Vec2 at) {
  // Measured from the press, not the last frame, so slow moves add up: an offset of (6, 8) is 10
  // pixels and begins a drag. Without a drag handler the press stays a click however far it moves.
  if (!dragging_ && (at - pressAt_).Length() >= kDragThreshold) {
    if (auto* drag = As<IDragHandler>(drag_)) {
      dragging_ = true;
      if (auto* down = As<IPointerDownHandler>(down_)) down->OnPointerUp(Event(at));
      // Clearing these keeps Release from sending a second OnPointerUp or a click after the drag.
      down_ = click_ = {};
      drag->OnBeginDrag(Event(at));
    }
  }
  // Also runs in the frame the drag begins, as lastAt_ is only updated below; that first step's
  // delta is not lost.
  if (dragging_ && at != lastAt_)
    if (auto* drag = As<IDragHandler>(drag_)) drag->OnDrag(Event(at));
  lastAt_ = at;
}

void PointerInput::Release(Vec2 at) {
  const PointerEvent e = Event(at);
  if (auto* down = As<IPointerDownHandler>(down_)) down->OnPointerUp(e);
  if (dragging_) {
    if (auto* drag = As<IDragHandler>(drag_)) drag->OnEndDrag(e);
  } else if (Component* pressedOn = click_.Get()) {
    // The hit test is run again and compared by handler, not by graphic, so pressing a button's
    // label and releasing on its background still clicks.
    const Graphic* hit = EventSystem::Raycast(at);
    if (Find<IPointerClickHandler>(hit ? &hit->GetNode() : nullptr).component == pressedOn)
      dynamic_cast<IPointerClickHandler*>(pressedOn)->OnPointerClick(e);
  }
  // Reset last, as the events above still need the drag state and the handlers.
  pressed_ = dragging_ = false;
  down_ = click_ = drag_ = {};
}

// Works without a press: the target is searched for afresh, and the event carries the pointer's
// place as its press position, with no delta.
void PointerInput::Scroll(Vec2 at, float steps) {
  const Graphic* hit = EventSystem::Raycast(at);
  if (auto* target = As<IScrollHandler>(Find<IScrollHandler>(hit ? &hit->GetNode() : nullptr)))
    target->OnScroll({at, at, {}, steps});
}

}  // namespace engine::ui
