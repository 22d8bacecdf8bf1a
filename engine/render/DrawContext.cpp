#include "engine/render/DrawContext.h"

#include <algorithm>

namespace engine::render {

void DrawContext::Begin(RenderBackend& backend, const Camera* camera) {
  backend_ = &backend;
  ++pass_;
  clip_.reset();
  width_ = backend.Width();
  height_ = backend.Height();
  hasCamera_ = camera != nullptr && width_ > 0 && height_ > 0;
  if (hasCamera_) view_ = camera->MakeView(static_cast<float>(width_), static_cast<float>(height_));
  affine_ = hasCamera_ && view_.orthographic;
  if (affine_) {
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

void DrawContext::AddMaskPiece(int backOrder, int frontOrder, std::span<const Vec2> piece) {
  if (piece.size() < 3) return;
  Vec2 lo = piece[0], hi = piece[0];
  for (Vec2 p : piece) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  bool box = piece.size() == 4;
  for (Vec2 p : piece) box = box && (p.x == lo.x || p.x == hi.x) && (p.y == lo.y || p.y == hi.y);
  maskPieces_.push_back({backOrder, frontOrder, maskPoints_.size(), piece.size(), lo, hi, box});
  piecesOrder_.reset();
  maskPoints_.insert(maskPoints_.end(), piece.begin(), piece.end());
}

void DrawContext::DrawPolygon(const Texture* texture, std::span<const ClipVertex> polygon, Color color,
                              std::optional<int> maskedOrder) {
  if (clip_) {
    const Vec2 box[4] = {clip_->min, {clip_->max.x, clip_->min.y}, clip_->max, {clip_->min.x, clip_->max.y}};
    bool inside = true;
    for (const ClipVertex& v : polygon)
      inside = inside && v.position.x >= clip_->min.x && v.position.x <= clip_->max.x &&
               v.position.y >= clip_->min.y && v.position.y <= clip_->max.y;
    if (!inside) {
      // The cut polygon lives in the clipper's buffers, which masking would reuse: keep a copy.
      const auto cut = clipper_.Clip(polygon, box);
      clipped_.assign(cut.begin(), cut.end());
      const auto saved = clip_;
      clip_.reset();
      DrawPolygon(texture, clipped_, color, maskedOrder);
      clip_ = saved;
      return;
    }
  }
  if (!maskedOrder) {
    Emit(texture, polygon, color);
    return;
  }
  if (polygon.empty()) return;
  Vec2 lo = polygon[0].position, hi = lo;
  for (const ClipVertex& v : polygon) {
    lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
    hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
  }
  for (std::size_t index : PiecesFor(*maskedOrder)) {
    const MaskPiece& piece = maskPieces_[index];
    if (hi.x < piece.min.x || lo.x > piece.max.x || hi.y < piece.min.y || lo.y > piece.max.y) continue;
    if (piece.box && lo.x >= piece.min.x && hi.x <= piece.max.x && lo.y >= piece.min.y && hi.y <= piece.max.y) {
      Emit(texture, polygon, color);
      continue;
    }
    Emit(texture, clipper_.Clip(polygon, std::span<const Vec2>(maskPoints_).subspan(piece.first, piece.count)), color);
  }
}

const std::vector<std::size_t>& DrawContext::PiecesFor(int order) {
  if (piecesOrder_ == order) return pieces_;
  piecesOrder_ = order;
  pieces_.clear();
  for (std::size_t i = 0; i < maskPieces_.size(); ++i)
    if (order > maskPieces_[i].back && order <= maskPieces_[i].front) pieces_.push_back(i);
  return pieces_;
}

void DrawContext::Emit(const Texture* texture, std::span<const ClipVertex> polygon, Color color) {
  if (polygon.size() < 3) return;
  if (texture != batchTexture_) {
    Flush();
    batchTexture_ = texture;
  }
  const int base = static_cast<int>(batchVertices_.size());
  for (const ClipVertex& v : polygon) batchVertices_.push_back({v.position, color, v.uv});
  for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i) {
    batchIndices_.push_back(base);
    batchIndices_.push_back(base + i);
    batchIndices_.push_back(base + i + 1);
  }
}

void DrawContext::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
  if (texture != batchTexture_) {
    Flush();
    batchTexture_ = texture;
  }
  const int base = static_cast<int>(batchVertices_.size());
  batchVertices_.insert(batchVertices_.end(), vertices.begin(), vertices.end());
  for (int i : indices) batchIndices_.push_back(base + i);
}

void DrawContext::Flush() {
  if (!batchIndices_.empty()) backend_->DrawTriangles(batchTexture_, batchVertices_, batchIndices_);
  batchVertices_.clear();
  batchIndices_.clear();
}

}  // namespace engine::render
