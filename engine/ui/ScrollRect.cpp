/*
 * Scrolls the content by editing its anchoredPosition.y, always through MoveBy, which measures the
 * layout and clamps to the ends. Drag events move the content at once, while Update derives a
 * speed from how far it really moved between frames and spends it on the glide after release. No
 * scroll offset is stored: the position is read back from the placements, so layout changes made
 * elsewhere are picked up.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/App.h"
#include "engine/scene/Node.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

// Below this a glide has come to rest (canvas units a second).
constexpr float kRestSpeed = 1;

}  // namespace

bool ScrollRect::Measure(Span& span) const {
  if (!content) return false;
  const Node& view = viewport ? viewport->GetNode() : GetNode();
  const auto viewPlacement = UiLayout::Find(view);
  const auto contentPlacement = UiLayout::Find(content->GetNode());
  if (!viewPlacement || !contentPlacement) return false;
  const UiRect v = viewPlacement->CanvasBounds(), c = contentPlacement->CanvasBounds();
  span.hidden = std::max(c.Size().y - v.Size().y, 0.f);
  span.below = c.max.y - v.max.y;
  const Node* parent = content->GetNode().Parent();
  const auto parentPlacement = parent ? UiLayout::Find(*parent) : std::nullopt;
  // anchoredPosition is in the parent's units but the span is in canvas units: under a parent
  // scaled by 2, a move of 30 needs a change of 15.
  span.unitsPerLocal = parentPlacement ? std::abs(parentPlacement->toCanvas.d) : 1.f;
  // MoveBy divides by this factor, so a parent flattened to almost nothing counts as unmeasurable.
  return span.unitsPerLocal > 1e-6f;
}

bool ScrollRect::MoveBy(float units) {
  Span span;
  if (!Measure(span)) return false;
  const float wanted = span.below + units;
  // With hidden 300 and below 280, asking for 50 more keeps 300, moves by 20 and returns false,
  // which ends a glide in Update.
  const float kept = std::clamp(wanted, 0.f, span.hidden);
  if (kept != span.below) content->anchoredPosition.y += (kept - span.below) / span.unitsPerLocal;
  return std::abs(kept - wanted) < 1e-4f;
}

float ScrollRect::VerticalNormalizedPosition() const {
  Span span;
  if (!Measure(span) || span.hidden <= 0) return 1;
  return std::clamp(1 - span.below / span.hidden, 0.f, 1.f);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
  Span span;
  if (!Measure(span)) return;
  MoveBy((1 - std::clamp(position, 0.f, 1.f)) * span.hidden - span.below);
  velocity_ = 0;
}

void ScrollRect::OnBeginDrag(const PointerEvent&) {
  dragging_ = true;
  velocity_ = 0;
  Span span;
  // The baseline for the first speed sample; a stale one would make the first frame of the drag
  // look like a jump.
  lastPosition_ = Measure(span) ? span.below : 0;
}

// The delta is divided by the canvas scale to get canvas units: at scale 2, a delta of 10 moves
// the content by 5.
void ScrollRect::OnDrag(const PointerEvent& e) { MoveBy(e.delta.y / UiLayout::ScaleAbove(GetNode())); }

void ScrollRect::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollRect::OnScroll(const PointerEvent& e) {
  velocity_ = 0;
  MoveBy(-e.wheelSteps * scrollSensitivity);
}

void ScrollRect::OnEnable() {
  PointerInput::Instance();
  SetWantsUpdate(true);
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = 0;
}

void ScrollRect::Update() {
  const float dt = App::Current().GetTime().UnscaledDeltaTime();
  Span span;
  if (!Measure(span)) return;
  if (dragging_) {
    // The finger's speed, smoothed over the last few frames.
    if (dt > 0) velocity_ += ((span.below - lastPosition_) / dt - velocity_) * std::min(dt * 10, 1.f);
    lastPosition_ = span.below;
    return;
  }
  // Rows added or removed since: keep within the ends.
  MoveBy(0);
  if (!inertia || std::abs(velocity_) < kRestSpeed) {
    velocity_ = 0;
    return;
  }
  if (!MoveBy(velocity_ * dt)) velocity_ = 0;
  // Raising the rate to dt makes the slowing independent of the frame rate: at 0.135, half a
  // second leaves about 0.37 of the speed.
  velocity_ *= std::pow(decelerationRate, dt);
}

}  // namespace engine::ui
