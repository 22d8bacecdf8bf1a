#pragma once
// Lays out styled text in a box: runs by script, direction and face, shaped and measured through
// SDL_ttf, lines wrapped at break opportunities (a word longer than the box is cut between
// characters), each line put in visual order by fribidi, aligned, and spaced by its tallest
// face. Best fit lays the text out at the largest size of its range that fits.
#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"

#include <vector>

namespace engine::text {

class PreparedText;

class TextLayouter {
 public:
  // Sizes beyond this are drawn at it: bounds what one label can cost.
  static constexpr int kMaxPixelSize = 512;
  // The share of a box's height that best fit keeps free above the lines, and again below them.
  static constexpr float kBestFitRoom = 0.05f;

  explicit TextLayouter(FontLibrary& fonts) : fonts_(fonts) {}

  TextLayout Layout(const std::vector<TextSpan>& spans, const TextStyle& style);

 private:
  TextLayout LayOutAt(const PreparedText& prepared, const TextStyle& style, float size);

  FontLibrary& fonts_;
};

}  // namespace engine::text
