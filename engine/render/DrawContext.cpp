/*
 * Gathers a pass's quads and triangles into batches and hands them to the backend in drawing
 * order. Begin freezes the camera and empties all per-pass state, the draw calls append to the
 * current batch, and a change of texture, primitive kind or backend clip flushes it first. End
 * sends what is left and lets go of the backend, so drawing is valid only between the two. A
 * masked shape is emitted once for each mask piece that covers its order and that its bounds
 * touch, so masks must be added before the shapes they clip.
 */
#include "engine/render/DrawContext.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::render {
namespace {

// Must start from a real point, not from zeros, or the origin would count as part of the shape.
// Edges that merely touch count as inside and not as a miss.
struct Bounds {
  Vec2 lo, hi;
  void Add(Vec2 p) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  bool Inside(Vec2 min, Vec2 max) const { return lo.x >= min.x && hi.x <= max.x && lo.y >= min.y && hi.y <= max.y; }
  bool Misses(Vec2 min, Vec2 max) const { return hi.x < min.x || lo.x > max.x || hi.y < min.y || lo.y > max.y; }
};

// Rounds both edges instead of the size, so neighbouring boxes meet on the same pixel: 10.4 to
// 20.6 becomes x 10, width 11, and a box starting at 20.6 starts at 21. An inverted box gets size
// zero.
ClipRect ToClipRect(Vec2 min, Vec2 max) {
  const int x0 = static_cast<int>(std::lround(min.x)), y0 = static_cast<int>(std::lround(min.y));
  const int x1 = static_cast<int>(std::lround(max.x)), y1 = static_cast<int>(std::lround(max.y));
  return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

}  // namespace

void DrawContext::Begin(RenderBackend& backend, const Camera* camera) {
  backend_ = &backend;
  ++pass_;
  // Both clips are forgotten without a call to the backend, which therefore has to start the pass
  // unclipped.
  clip_.reset();
  backendClip_.reset();
  width_ = backend.Width();
  height_ = backend.Height();
  // An empty target counts as having no camera, since the projection divides by its height.
  hasCamera_ = camera != nullptr && width_ > 0 && height_ > 0;
  if (hasCamera_) view_ = camera->MakeView(static_cast<float>(width_), static_cast<float>(height_));
  affine_ = hasCamera_ && view_.orthographic;
  if (affine_) {
    // Pixels per world unit: at 800x600 and size 5 both scales are 60, so a point one unit right
    // of and above the camera lands on (460, 240).
    const float sx = 0.5f * view_.width / (view_.orthographicSize * view_.width / view_.height);
    const float sy = 0.5f * view_.height / view_.orthographicSize;
    rowX_ = view_.axes.right * sx;
    rowY_ = view_.axes.up * -sy;  // backend rows run down
    offset_ = {0.5f * view_.width - Vec3::Dot(view_.position, rowX_),
               0.5f * view_.height - Vec3::Dot(view_.position, rowY_)};
  }
  canvas_ = nullptr;
  maskPieces_.clear();
  maskPoints_.clear();
  piecesOrder_.reset();
  batchTexture_ = nullptr;
  batchVertices_.clear();
  batchIndices_.clear();
  batchQuads_.clear();
}

void DrawContext::End() {
  Flush();
  backend_ = nullptr;
}

Vec2 DrawContext::WorldToBackend(Vec3 world) const {
  if (affine_) return {Vec3::Dot(world, rowX_) + offset_.x, Vec3::Dot(world, rowY_) + offset_.y};
  const Vec3 screen = view_.WorldToScreen(world);
  return ScreenToBackend(screen.XY());
}

void DrawContext::SetClip(std::optional<ClipBox> clip) {
  clip_ = clip;
  // Takes effect at once, so shapes already batched still go out under the previous clip.
  ApplyClip(nullptr);
}

void DrawContext::ApplyClip(const MaskPiece* piece) {
  std::optional<ClipRect> wanted;
  if (clip_ || piece) {
    Vec2 lo = clip_ ? clip_->min : piece->min, hi = clip_ ? clip_->max : piece->max;
    if (piece) {
      // Where the two boxes do not overlap, lo passes hi and ToClipRect yields an empty rectangle,
      // which shows nothing.
      lo = {std::max(lo.x, piece->min.x), std::max(lo.y, piece->min.y)};
      hi = {std::min(hi.x, piece->max.x), std::min(hi.y, piece->max.y)};
    }
    wanted = ToClipRect(lo, hi);
  }
  // Compared after rounding, so clips that differ by less than a pixel may keep the batch going.
  if (wanted == backendClip_) return;
  // The waiting batch was drawn under the old clip and has to leave before the backend changes it.
  Flush();
  backendClip_ = wanted;
  backend_->SetClip(wanted);
}

void DrawContext::AddMaskPiece(int backOrder, int frontOrder, std::span<const Vec2> piece) {
  if (piece.size() < 3) return;
  Bounds b{piece[0], piece[0]};
  for (Vec2 p : piece) b.Add(p);
  bool box = piece.size() == 4;
  // Exact comparison: a rectangle tilted even slightly is no box and goes through the polygon
  // clipper.
  for (Vec2 p : piece) box = box && (p.x == b.lo.x || p.x == b.hi.x) && (p.y == b.lo.y || p.y == b.hi.y);
  maskPieces_.push_back({backOrder, frontOrder, maskPoints_.size(), piece.size(), b.lo, b.hi, box});
  // The cached list was built without this piece.
  piecesOrder_.reset();
  maskPoints_.insert(maskPoints_.end(), piece.begin(), piece.end());
}

void DrawContext::DrawQuad(const Texture* texture, const Quad& quad, std::optional<int> maskedOrder) {
  if (!maskedOrder) {
    Batch(BatchKind::Quads, texture);
    batchQuads_.push_back(quad);
    return;
  }
  Bounds b{quad.corners[0], quad.corners[0]};
  for (Vec2 p : quad.corners) b.Add(p);
  std::array<ClipVertex, 4> polygon;
  for (int i = 0; i < 4; ++i) polygon[static_cast<std::size_t>(i)] = {quad.corners[static_cast<std::size_t>(i)], quad.Uv(i)};
  for (std::size_t index : PiecesFor(*maskedOrder)) {
    const MaskPiece& piece = maskPieces_[index];
    if (b.Misses(piece.min, piece.max)) continue;
    if (!piece.box) {
      Emit(texture, clipper_.Clip(polygon, std::span<const Vec2>(maskPoints_).subspan(piece.first, piece.count)),
           quad.color);
      continue;
    }
    const bool inside = b.Inside(piece.min, piece.max);
    // Narrowing the clip flushes earlier quads, and lifting it below flushes this one while the
    // narrow clip still holds. A quad wholly inside skips both and stays in the shared batch.
    if (!inside) ApplyClip(&piece);
    Batch(BatchKind::Quads, texture);
    batchQuads_.push_back(quad);
    if (!inside) ApplyClip(nullptr);
  }
}

void DrawContext::DrawPolygon(const Texture* texture, std::span<const ClipVertex> polygon, Color color,
                              std::optional<int> maskedOrder) {
  if (!maskedOrder) {
    Emit(texture, polygon, color);
    return;
  }
  if (polygon.empty()) return;
  Bounds b{polygon[0].position, polygon[0].position};
  for (const ClipVertex& v : polygon) b.Add(v.position);
  for (std::size_t index : PiecesFor(*maskedOrder)) {
    const MaskPiece& piece = maskPieces_[index];
    if (b.Misses(piece.min, piece.max)) continue;
    if (piece.box && b.Inside(piece.min, piece.max)) {
      Emit(texture, polygon, color);
      continue;
    }
    Emit(texture, clipper_.Clip(polygon, std::span<const Vec2>(maskPoints_).subspan(piece.first, piece.count)), color);
  }
}

// A piece with back 2 and front 5 covers orders 3, 4 and 5. The returned list is the shared cache,
// so a call for another order overwrites it.
const std::vector<std::size_t>& DrawContext::PiecesFor(int order) {
  if (piecesOrder_ == order) return pieces_;
  piecesOrder_ = order;
  pieces_.clear();
  for (std::size_t i = 0; i < maskPieces_.size(); ++i)
    if (order > maskPieces_[i].back && order <= maskPieces_[i].front) pieces_.push_back(i);
  return pieces_;
}

// Has to run before anything is appended. As a change of kind flushes, quads and triangles are
// never pending together.
void DrawContext::Batch(BatchKind kind, const Texture* texture) {
  if (kind == batchKind_ && texture == batchTexture_) return;
  Flush();
  batchKind_ = kind;
  batchTexture_ = texture;
}

void DrawContext::Emit(const Texture* texture, std::span<const ClipVertex> polygon, Color color) {
  // Clipping can leave nothing of a polygon.
  if (polygon.size() < 3) return;
  Batch(BatchKind::Triangles, texture);
  const int base = static_cast<int>(batchVertices_.size());
  for (const ClipVertex& v : polygon) batchVertices_.push_back({v.position, color, v.uv});
  // A fan around the first corner, right only for convex shapes: five corners give 0-1-2, 0-2-3
  // and 0-3-4.
  for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i) {
    batchIndices_.push_back(base);
    batchIndices_.push_back(base + i);
    batchIndices_.push_back(base + i + 1);
  }
}

void DrawContext::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
  Batch(BatchKind::Triangles, texture);
  const int base = static_cast<int>(batchVertices_.size());
  batchVertices_.insert(batchVertices_.end(), vertices.begin(), vertices.end());
  // Incoming indices count from this call's first vertex; with 4 vertices already batched, index 2
  // becomes 6.
  for (int i : indices) batchIndices_.push_back(base + i);
}

// Leaves kind and texture as they are, so drawing can go on with the same batch state after a clip
// change.
void DrawContext::Flush() {
  if (!batchIndices_.empty()) backend_->DrawTriangles(batchTexture_, batchVertices_, batchIndices_);
  if (!batchQuads_.empty()) backend_->DrawQuads(batchTexture_, batchQuads_);
  batchVertices_.clear();
  batchIndices_.clear();
  batchQuads_.clear();
}

}  // namespace engine::render
