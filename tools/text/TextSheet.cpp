/*
 * Renders a list of text entries into one image, stacked top to bottom with padding around them.
 * Draw makes two passes: the first lays out each entry and adds up the sheet's size, the second
 * paints onto a canvas of that size. Both use Extent for a label's height, which keeps the rows in
 * step with the canvas. All painting after the background fill goes through Blend.
 */
#include "TextSheet.h"

#include <algorithm>
#include <cmath>

using namespace engine;
using namespace engine::text;

namespace {

// Drops pixels outside the canvas, so the callers need no clipping of their own.
void Blend(render::Texture& canvas, int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= canvas.Width() || y >= canvas.Height() || c.a <= 0) return;
  // Blends towards an opaque version of the colour, so an opaque canvas stays opaque under
  // translucent text.
  canvas.SetPixel(x, y, Color::Lerp(canvas.GetPixel(x, y), {c.r, c.g, c.b, 1}, c.a));
}

// Covers every pixel the rectangle touches, without partial coverage: x = 2.3 and w = 1 fill
// columns 2 and 3.
void FillRect(render::Texture& canvas, float x, float y, float w, float h, Color c) {
  for (int py = static_cast<int>(std::floor(y)); py < static_cast<int>(std::ceil(y + h)); ++py)
    for (int px = static_cast<int>(std::floor(x)); px < static_cast<int>(std::ceil(x + w)); ++px) Blend(canvas, px, py, c);
}

void Outline(render::Texture& canvas, float x, float y, float w, float h, Color c) {
  FillRect(canvas, x, y, w, 1, c);
  FillRect(canvas, x, y + h - 1, w, 1, c);
  FillRect(canvas, x, y, 1, h, c);
  FillRect(canvas, x + w - 1, y, 1, h, c);
}

void Paste(render::Texture& canvas, const render::Texture& image, int left, int top) {
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x) Blend(canvas, left + x, top + y, image.GetPixel(x, y));
}

// The box a label takes on the sheet: its own box, or what its text covers where the box is open.
Vec2 Extent(const TextLabel& label) {
  const TextRect bounds = label.layout.Bounds();
  const Vec2 box = label.layout.box;
  // A side of 0 means open. The bounds' offset is added because the extent is counted from the
  // label's origin, not from where the text begins.
  return {box.x > 0 ? box.x : bounds.x + bounds.width, box.y > 0 ? box.y : bounds.y + bounds.height};
}

}  // namespace

render::TexturePtr TextSheet::Draw(const std::vector<SheetEntry>& entries, const SheetOptions& options) {
  std::vector<std::shared_ptr<const TextLabel>> labels;
  float width = 0;
  // Starts with the top padding, and each label adds its own below: with padding 10, labels 20 and
  // 30 high make 80.
  float height = static_cast<float>(options.padding);
  for (const SheetEntry& e : entries) {
    // Keeps the rendered labels so that the second pass draws exactly what was measured here.
    labels.push_back(text_.Render(e.text, e.style, markup_));
    const Vec2 extent = Extent(*labels.back());
    width = std::max(width, extent.x);
    height += extent.y + static_cast<float>(options.padding);
  }
  auto canvas = render::Texture::Create(static_cast<int>(std::ceil(width)) + 2 * options.padding,
                                        static_cast<int>(std::ceil(height)));
  canvas->Fill(options.background);
  float top = static_cast<float>(options.padding);
  const float left = static_cast<float>(options.padding);
  for (const auto& label : labels) {
    const TextLayout& layout = label->layout;
    const Vec2 extent = Extent(*label);
    if (options.outline) {
      // Lies one pixel outside the extent, within the padding, so it does not cover the label's
      // edge.
      Outline(*canvas, left - 1, top - 1, extent.x + 2, extent.y + 2, {0.4f, 0.4f, 0.5f, 1});
      // Each character's extent as a bar over its line, alternating in colour.
      for (std::size_t i = 0; i < layout.chars.size(); ++i) {
        const CharBox& c = layout.chars[i];
        const Color color = i % 2 ? Color{0.3f, 0.8f, 0.3f, 1} : Color{0.9f, 0.5f, 0.2f, 1};
        // Drawn before the text is pasted, so glyphs stay on top of the bars.
        FillRect(*canvas, left + c.left, top + layout.lines[c.line].top, c.right - c.left, 3, color);
      }
    }
    if (label->image.texture)
      Paste(*canvas, *label->image.texture, static_cast<int>(std::lround(left + label->image.x)),
            static_cast<int>(std::lround(top + label->image.y)));
    if (options.underline) {
      // About 6% of the text size but at least one pixel: size 40 gives 2, size 8 would round to 0
      // and gives 1.
      const float thickness = std::max(1.f, std::round(layout.size * 0.06f));
      for (const LineSpan& span : layout.RangeSpans(0, static_cast<int>(layout.text.size()))) {
        const TextLine& line = layout.lines[span.line];
        // Starts one thickness below the baseline, which leaves a gap as wide as the line itself.
        FillRect(*canvas, left + span.left, top + line.baseline + thickness, span.right - span.left, thickness,
                 {0.3f, 0.8f, 1, 1});
      }
    }
    // Must advance by the same amount the first pass added, or the last labels would run off the
    // canvas.
    top += extent.y + static_cast<float>(options.padding);
  }
  return canvas;
}
