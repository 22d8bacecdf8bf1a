#pragma once
// The pieces the stand-in ads are built of, in code (the host brings no content of its own): a
// root overlay canvas above everything the game draws, flat boxes, labels, the yellow "AD" badge
// and the close button. Positions and sizes are points of the 1080 x 1920 reference canvas.
#include "engine/core/Math.h"

#include <functional>
#include <string>

namespace engine {
class Node;
}
namespace engine::ui {
class Image;
class Text;
enum class TextAnchor;
}  // namespace engine::ui

namespace host {

class StandInLayout {
 public:
  // Above the game's views (100) and its scene fade (1000).
  static constexpr int kSortingOrder = 5000;

  static constexpr engine::Color kInk{0.106f, 0.125f, 0.149f};    // #1B2026
  static constexpr engine::Color kAmber{1.f, 0.784f, 0.239f};     // #FFC83D
  static constexpr engine::Color kPaper{0.961f, 0.965f, 0.973f};  // #F5F6F8
  static constexpr engine::Color kSlate{0.29f, 0.333f, 0.376f};   // #4A5560
  static constexpr engine::Color kMist{0.604f, 0.647f, 0.69f};    // #9AA5B0

  // A new root node kept across scene loads, with a canvas above the game's that takes taps.
  static engine::Node& Overlay(const std::string& name, int sortingOrder);
  // A child laid out at `anchor` (its pivot too) with `size` and `offset`, filled with `color`.
  static engine::ui::Image& Box(engine::Node& parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 offset,
                                engine::Vec2 size, engine::Color color);
  // The same stretched across the parent's width (`anchorY` 0 bottom, 1 top) at `height`.
  static engine::ui::Image& Band(engine::Node& parent, const std::string& name, float anchorY, float height,
                                 engine::Color color);
  // A label filling the parent, in English whatever the game's language.
  static engine::ui::Text& Label(engine::Node& parent, const std::string& text, float size, engine::Color color,
                                 engine::ui::TextAnchor alignment, bool bold = false);
  // The yellow "AD" badge at the parent's left, `left` points in.
  static void Badge(engine::Node& parent, float left);
  // A square close button (a white "×") at the parent's right, `right` points in.
  static void CloseButton(engine::Node& parent, float side, float right, std::function<void()> onClick);
};

}  // namespace host
