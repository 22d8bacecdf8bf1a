#include "engine/render/DrawContext.h"

namespace engine::render {

void DrawContext::Begin(RenderBackend& backend, const Camera* camera) {
  backend_ = &backend;
  width_ = backend.Width();
  height_ = backend.Height();
  hasCamera_ = camera != nullptr && width_ > 0 && height_ > 0;
  if (hasCamera_) view_ = camera->MakeView(static_cast<float>(width_), static_cast<float>(height_));
  canvas_ = nullptr;
  maskPieces_.clear();
  maskPoints_.clear();
  batchTexture_ = nullptr;
  batchVertices_.clear();
  batchIndices_.clear();
}

void DrawContext::End() {
  Flush();
  backend_ = nullptr;
}

Vec2 DrawContext::WorldToBackend(Vec3 world) const {
  const Vec3 screen = view_.WorldToScreen(world);
  return ScreenToBackend(screen.XY());
}

void DrawContext::AddMaskPiece(int backOrder, int frontOrder, std::span<const Vec2> piece) {
  if (piece.size() < 3) return;
  maskPieces_.push_back({backOrder, frontOrder, maskPoints_.size(), piece.size()});
  maskPoints_.insert(maskPoints_.end(), piece.begin(), piece.end());
}

void DrawContext::DrawPolygon(const Texture* texture, std::span<const ClipVertex> polygon, Color color,
                              std::optional<int> maskedOrder) {
  if (!maskedOrder) {
    Emit(texture, polygon, color);
    return;
  }
  for (const MaskPiece& piece : maskPieces_) {
    if (*maskedOrder <= piece.back || *maskedOrder > piece.front) continue;
    Emit(texture, clipper_.Clip(polygon, std::span<const Vec2>(maskPoints_).subspan(piece.first, piece.count)), color);
  }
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
