#pragma once
// The hint's drawing over the board: a golden halo behind the source bottle, breathing, a paler
// one behind the target, and an arrow that arcs from the source's mouth to the target's, drawn as
// a dark-edged golden curve with a head. It follows the bottles (a lifted source takes its halo
// along). On a board of several rows the arrow crosses other bottles; the target's halo says
// which one it ends at.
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

  // `board`: every bottle, so that the arrow keeps clear of the ones above its ends.
  void Show(const BottleItem& from, const BottleItem& to, const std::vector<BottleItem*>& board);
  void Hide();
  // Places everything again for `seconds` since the hint appeared.
  void Update(const BottleItem& from, const BottleItem& to, const std::vector<BottleItem*>& board, float seconds);

  // One end of the arrow: where it is and the way the arrow runs there (world x-y, unit length).
  struct End {
    engine::Vec2 at, along;
  };
  // The curve's points from one end to the other, kSegments + 1 of them.
  static std::vector<engine::Vec2> Curve(End from, End to);

 private:
  // The end at `bottle`: over its mouth, or beside its neck on the side of x `toward` when a
  // bottle of the row above is in the way.
  static End EndAt(const BottleItem& bottle, const std::vector<BottleItem*>& board, float toward, bool arriving);

  engine::Node* root_;
  engine::render::SpriteRenderer* glow_ = nullptr;
  engine::render::SpriteRenderer* targetGlow_ = nullptr;
  engine::render::SpriteRenderer* head_ = nullptr;
  std::vector<engine::render::LineRenderer*> edge_, body_;
};

}  // namespace Water
