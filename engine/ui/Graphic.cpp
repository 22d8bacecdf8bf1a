/*
 * Draws one graphic by looking up its node's placement in the layout shared by the canvas's pass,
 * setting the clip, and handing a painter to the subclass's Paint. Outside a canvas, fully faded
 * or clipped to nothing, it returns before touching the context.
 */
#include "engine/ui/Graphic.h"

#include "engine/render/DrawContext.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiPainter.h"

namespace engine::ui {

void Graphic::Draw(render::DrawContext& context) const {
  const auto* canvas = static_cast<const Canvas*>(context.CurrentCanvas());
  if (!canvas) return;
  UiLayout& layout = canvas->PassLayout(context);
  const Placement& placement = layout.Of(GetNode());
  if (placement.alpha <= 0) return;
  const float scale = layout.Scale();
  // Each graphic sets the clip it needs, so neighbours under one mask share a batch.
  std::optional<render::DrawContext::ClipBox> clip;
  if (placement.clip) {
    const UiRect box = placement.clip->Scaled(scale);
    if (box.Empty()) return;
    clip = render::DrawContext::ClipBox{context.ScreenToBackend({box.min.x, box.max.y}),
                                        context.ScreenToBackend({box.max.x, box.min.y})};
  }
  // Set even when empty, so a graphic under no mask does not inherit the clip of the one drawn
  // before it.
  context.SetClip(clip);
  UiPainter painter(context, placement, scale);
  Paint(painter);
}

UiRect Graphic::ScreenRect() const {
  // A node without a placement gives an empty rectangle.
  const auto placement = UiLayout::Find(GetNode());
  return placement ? placement->CanvasBounds().Scaled(UiLayout::ScaleAbove(GetNode())) : UiRect{};
}

Color Graphic::Shown(Color base, const Placement& placement) const {
  return {base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a * placement.alpha};
}

}  // namespace engine::ui
