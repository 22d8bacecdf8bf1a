#pragma once
// How a text is to be laid out: everything the text system needs to know, and nothing about the
// interface that shows it. Lengths are pixels; the box's top-left is the layout's origin, y down.
#include "engine/core/Math.h"

#include <optional>
#include <string>

namespace engine::text {

// Start is the paragraph's own start: left, or right in a right-to-left paragraph.
enum class HAlign { Start, Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
  float size = 32;  // pixels per em
  Color color;
  bool bold = false;
  HAlign align = HAlign::Start;
  VAlign valign = VAlign::Top;
  bool wrap = true;         // break lines at the box's width
  float lineSpacing = 1;    // times each line's natural height
  int bestFitMin = 0;       // with bestFitMax > 0: the largest size in [min, max] whose text fits the box
  int bestFitMax = 0;
  std::string language;     // a language tag ("ja", "zh-Hant", "ar", ...): the CJK face and the direction
  Vec2 box;                 // width and height; 0 leaves that side unbounded
  bool operator==(const TextStyle&) const = default;
};

// A piece of text with its own colour, size or weight over the style's.
struct TextSpan {
  std::string text;
  std::optional<Color> color;
  std::optional<float> size;  // pixels per em
  bool bold = false;
  bool operator==(const TextSpan&) const = default;
};

}  // namespace engine::text
