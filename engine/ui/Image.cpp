#include "engine/ui/Image.h"

#include "engine/render/DrawContext.h"
#include "engine/ui/Canvas.h"

#include <array>

namespace engine::ui {

void Image::Draw(render::DrawContext& context) const {
  const auto* canvas = static_cast<const Canvas*>(context.CurrentCanvas());
  if (!canvas || color.a <= 0) return;
  const UiRect rect = ScreenRect(*canvas);
  const render::Texture* texture = sprite && sprite->texture ? sprite->texture.get() : nullptr;
  Vec2 uvMin{0, 0}, uvMax{1, 1};  // from the texture's top-left
  if (texture && texture->Width() > 0 && texture->Height() > 0) {
    const float tw = static_cast<float>(texture->Width());
    const float th = static_cast<float>(texture->Height());
    const render::PixelRect& r = sprite->rect;
    uvMin = {r.x / tw, 1 - (r.y + r.height) / th};
    uvMax = {(r.x + r.width) / tw, 1 - r.y / th};
  }
  const auto at = [&](float x, float y, float u, float v) {
    return render::ClipVertex{context.ScreenToBackend({x, y}), {u, v}};
  };
  const std::array<render::ClipVertex, 4> quad{at(rect.min.x, rect.min.y, uvMin.x, uvMax.y),
                                               at(rect.max.x, rect.min.y, uvMax.x, uvMax.y),
                                               at(rect.max.x, rect.max.y, uvMax.x, uvMin.y),
                                               at(rect.min.x, rect.max.y, uvMin.x, uvMin.y)};
  context.DrawPolygon(texture, quad, color);
}

}  // namespace engine::ui
