/*
 * Copies a mask's outline into world space at construction and then measures how wide it is at
 * given heights. One row gives the widest stretch at a height, several rows intersected give the
 * room shared by a band of heights, and the square search narrows its side against that room. The
 * outline is not refreshed, so an object holds for the pose at construction and has to be built
 * again once the bottle moves.
 */
#include "game/water/MaskRows.h"

#include "engine/render/SpriteMask.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace Water {

MaskRows::MaskRows(const engine::render::SpriteMask& mask) {
  const engine::Affine2D& world = mask.GetNode().WorldMatrix();
  auto add = [&](const auto& piece) {
    pieces_.emplace_back();
    for (engine::Vec2 p : piece) pieces_.back().push_back(world.Apply(p));
  };
  if (!mask.pieces.empty()) {
    for (const auto& piece : mask.pieces) add(piece);
  } else if (mask.sprite) {
    const engine::Vec2 lo = mask.sprite->Min(), hi = lo + mask.sprite->Size();
    add(std::vector<engine::Vec2>{lo, {hi.x, lo.y}, hi, {lo.x, hi.y}});
  }
}

std::optional<MaskRows::Span> MaskRows::At(float y) const {
  std::vector<Span> spans;
  for (const auto& piece : pieces_) {
    // The bounds start crossed, so a piece that the row misses, or touches at a single corner,
    // fails lo < hi below and adds no span.
    float lo = 1e9f, hi = -1e9f;
    for (std::size_t i = 0; i < piece.size(); ++i) {
      const engine::Vec2 a = piece[i], b = piece[(i + 1) % piece.size()];
      if ((y < a.y && y < b.y) || (y > a.y && y > b.y)) continue;
      // A level edge has no slope to divide by, so both its ends count instead. Otherwise the edge
      // from (0, 0) to (2, 4) meets y = 1 at x = 0.5.
      const float x = a.y == b.y ? a.x : a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
      lo = std::min({lo, x, a.y == b.y ? b.x : x});
      hi = std::max({hi, x, a.y == b.y ? b.x : x});
    }
    if (lo < hi) spans.emplace_back(lo, hi);
  }
  std::sort(spans.begin(), spans.end());
  std::optional<Span> widest;
  for (std::size_t i = 0; i < spans.size();) {
    // Sorting by start lets one pass join neighbours: 0..1, 1..2 and 3..3.5 become 0..2 and
    // 3..3.5, and 0..2 wins.
    Span merged = spans[i++];
    while (i < spans.size() && spans[i].first <= merged.second + 1e-4f) merged.second = std::max(merged.second, spans[i++].second);
    if (!widest || merged.second - merged.first > widest->second - widest->first) widest = merged;
  }
  return widest;
}

std::optional<MaskRows::Span> MaskRows::Across(float from, float to) const {
  // Sampled at five heights: the bottles' insides change width smoothly, at most once from
  // widening to narrowing, so their narrowest between two heights lies at one of the samples.
  std::optional<Span> common;
  for (int i = 0; i <= 4; ++i) {
    const auto span = At(from + (to - from) * static_cast<float>(i) / 4);
    if (!span) return std::nullopt;
    common = common ? Span{std::max(common->first, span->first), std::min(common->second, span->second)} : *span;
    if (common->first >= common->second) return std::nullopt;
  }
  return common;
}

std::optional<MaskRows::Square> MaskRows::Fit(float bottom, float top, float size, float least, float margin) const {
  const float middle = (bottom + top) * 0.5f;
  size = std::min(size, top - bottom - 2 * margin);
  // A narrower square spans fewer heights and may find more room: a few rounds settle it.
  for (int round = 0; round < 3 && size >= least; ++round) {
    const auto span = Across(middle - size * 0.5f, middle + size * 0.5f);
    if (!span) return std::nullopt;
    const float room = span->second - span->first - 2 * margin;
    if (room >= size) return Square{(span->first + span->second) * 0.5f, middle, size};
    // The room found becomes the next side to try; a side below `least` ends the search with
    // nothing.
    size = room;
  }
  return std::nullopt;
}

}  // namespace Water
