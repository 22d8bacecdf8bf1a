#pragma once
// The interface's language: labels that name none take its faces and direction, and while it
// reads right to left (Arabic, Persian) every canvas is laid out as in a mirror. The mirrored
// layout swaps left for right in horizontal anchors, pivots and offsets, the padding and order
// of layout groups, horizontal and radial fill origins and a label's fixed sides. Pictures keep
// their pixels (a coin, a digit, a card) unless they show a direction (`Image::mirrorPicture`);
// a node whose place is physical, or whose picture points at something that does not move, opts
// out with `RectTransform::mirror` = false. Text keeps its own reading order, so numbers and
// amounts read left to right inside a right-to-left line. A change takes effect in the next
// layout, so a language change mirrors every open screen at once.
#include <string>

namespace engine::ui {

class InterfaceLanguage {
 public:
  static void Set(std::string tag);
  static const std::string& Tag();
  // Whether the interface is laid out mirrored now.
  static bool Mirrored();
};

}  // namespace engine::ui
