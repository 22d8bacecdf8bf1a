/*
 * Computes where each node of a canvas lies and how it shows: rectangle, transform to canvas
 * space, alpha, input flags and clip. Of answers from placed_ or calls Compute, which asks Of for
 * the parent first, so the recursion climbs to the canvas's node and fills the cache on the way
 * back. Nothing clears the cache, so a change to a node after it was placed is seen only by a new
 * UiLayout.
 */
#include "engine/ui/UiLayout.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/InterfaceLanguage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine::ui {
namespace {

template <typename T>
const T* Enabled(const Node& node) {
  const T* c = node.GetComponent<T>();
  return c && c->Enabled() ? c : nullptr;
}

// The rectangle `layout` gives inside `parentRect`, as the node's own group may resize it.
UiRect Laid(const RectTransform& layout, const Node& node, const UiRect& parentRect, bool mirrored) {
  const auto* group = Enabled<VerticalLayoutGroup>(node);
  UiRect rect = layout.Place(parentRect, mirrored);
  if (!group || !group->fitHeight) return rect;
  // Grown or shrunk about the pivot, as a larger sizeDelta would.
  const float change = group->PreferredHeight() - rect.Size().y;
  // With pivot.y 1 and a height going from 100 to 300, the bottom drops by 200 and the top stays;
  // with 0.5 each edge moves by 100.
  rect.min.y -= change * layout.pivot.y;
  rect.max.y += change * (1 - layout.pivot.y);
  return rect;
}

// Where a layout group on `parent` puts `node`, when there is one.
std::optional<UiRect> InGroup(const Node& parent, const Placement& above, const Node& node) {
  if (const auto* group = Enabled<VerticalLayoutGroup>(parent)) return group->ChildRect(above.rect, node, above.mirrored);
  if (const auto* group = Enabled<HorizontalLayoutGroup>(parent)) return group->ChildRect(above.rect, node, above.mirrored);
  return std::nullopt;
}

}  // namespace

UiLayout::UiLayout(const Canvas& canvas)
    : canvas_(canvas), scale_(canvas.ScaleFactor()), mirrored_(InterfaceLanguage::Mirrored()) {}

const Placement& UiLayout::Of(const Node& node) {
  if (auto it = placed_.find(&node); it != placed_.end()) return it->second;
  Placement placement = Compute(node);
  // References into an unordered_map survive later insertions, so a caller may keep this one while
  // other nodes are placed, as Compute does with its parent's.
  return placed_.emplace(&node, placement).first->second;
}

Placement UiLayout::Compute(const Node& node) {
  Placement p;
  const Node* parent = node.Parent();
  // The recursion ends here. The canvas's node takes the canvas rectangle, and its own
  // RectTransform and local position are not consulted.
  if (&node == &canvas_.GetNode() || !parent) {
    p.rect = canvas_.Rect();
    p.mirrored = mirrored_;
  } else {
    const Placement& above = Of(*parent);
    p = above;
    // A node without a layout shares its parent's rectangle and origin.
    UiRect inParent = above.rect;
    Vec2 pivot{};
    if (const auto* layout = node.GetComponent<RectTransform>()) {
      // Taken from the canvas's setting and this node's own flag, not from the parent, so a
      // mirrored node can sit under an unmirrored one.
      p.mirrored = mirrored_ && layout->mirror;
      const std::optional<UiRect> grouped = InGroup(*parent, above, node);
      inParent = grouped ? *grouped : Laid(*layout, node, above.rect, p.mirrored);
      const Vec2 at = layout->PivotFor(p.mirrored);
      // The pivot in the parent's space: a rectangle from (100, 50) to (300, 150) with pivot (0.5,
      // 0.5) gives (200, 100), and p.rect below becomes (-100, -50) to (100, 50).
      pivot = inParent.min + Vec2{inParent.Size().x * at.x, inParent.Size().y * at.y};
    }
    const Vec3 offset = node.LocalPosition();
    const Vec3 scale = node.LocalScale();
    const Affine2D local = Affine2D::TRS(pivot + offset.XY(), node.LocalEulerAngles().z, scale.XY());
    p.toCanvas = above.toCanvas * local;
    p.rect = inParent.Moved(Vec2{} - pivot);
  }
  if (const auto* group = Enabled<CanvasGroup>(node)) {
    // The reset must come before this group's own values are applied. Otherwise alphas multiply
    // down the tree: 0.5 under 0.5 gives 0.25. The clip is not reset.
    if (group->ignoreParentGroups) {
      p.alpha = 1;
      p.interactable = p.blocksRaycasts = true;
    }
    p.alpha *= group->alpha;
    p.interactable = p.interactable && group->interactable;
    p.blocksRaycasts = p.blocksRaycasts && group->blocksRaycasts;
  }
  // Done last because CanvasBounds needs the finished rectangle and transform. An inherited clip
  // can only shrink; once empty it stays empty below.
  if (Enabled<RectMask2D>(node)) {
    const UiRect box = p.CanvasBounds();
    p.clip = p.clip ? p.clip->Intersect(box) : box;
  }
  return p;
}

std::optional<Placement> UiLayout::Find(const Node& node) {
  const Canvas* canvas = node.GetComponentInParent<Canvas>();
  if (!canvas) return std::nullopt;
  // The layout is a temporary, so the placement is copied out; each call works out the chain of
  // parents afresh.
  return UiLayout(*canvas).Of(node);
}

float UiLayout::ScaleAbove(const Node& node) {
  const Canvas* canvas = node.GetComponentInParent<Canvas>();
  return canvas ? canvas->ScaleFactor() : 1.f;
}

}  // namespace engine::ui
