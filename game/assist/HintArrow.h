#pragma once
// The hint's drawing over the board: a golden halo behind the source bottle, breathing, and
// an arrow that arcs from above the source to above the target, drawn as a dark-edged golden
// curve with a head. It follows the bottles (a lifted source takes its glow along).
#include "engine/core/Math.h"

#include <vector>

namespace engine {
class Node;
namespace render {
class LineRenderer;
class SpriteRenderer;
}  // namespace render
}  // namespace engine

namespace Water {

class BottleItem;

class HintArrow {
 public:
  static constexpr int kSegments = 24;     // pieces of the curve
  static constexpr int kSortingOrder = 5000;  // over every bottle, a pouring one included
  static constexpr const char* kGlowSprite = "UI/UI_HintGlow";
  static constexpr const char* kHeadSprite = "UI/UI_HintHead";

  // Makes its nodes, hidden, under `parent`.
  explicit HintArrow(engine::Node& parent);
  HintArrow(const HintArrow&) = delete;
  HintArrow& operator=(const HintArrow&) = delete;

  void Show(const BottleItem& from, const BottleItem& to);
  void Hide();
  // Places everything again for `seconds` since the hint appeared.
  void Update(const BottleItem& from, const BottleItem& to, float seconds);

  // The curve's points from above `from` to above `to` (world x-y), kSegments + 1 of them.
  static std::vector<engine::Vec2> Curve(engine::Vec2 from, engine::Vec2 to);

 private:
  engine::Node* root_;
  engine::render::SpriteRenderer* glow_ = nullptr;
  engine::render::SpriteRenderer* head_ = nullptr;
  std::vector<engine::render::LineRenderer*> edge_, body_;
};

}  // namespace Water
