#pragma once
// One frame's drawing: projects through the main camera, clips masked sprites to the masks whose
// range covers their sorting order, and batches quads and triangles per texture for the backend.
// Positions given to it are backend pixels (top-left origin, y down).
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/PolygonClipper.h"
#include "engine/render/Quad.h"
#include "engine/render/RenderBackend.h"
#include "engine/scene/Affine2D.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine::render {

class DrawContext {
 public:
  void Begin(RenderBackend& backend, const Camera* camera);
  void End();

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool HasCamera() const { return hasCamera_; }
  // World point to backend pixels through the main camera (needs HasCamera).
  Vec2 WorldToBackend(Vec3 world) const;
  // Screen point (pixels from the lower-left, y up) to backend pixels.
  Vec2 ScreenToBackend(Vec2 screen) const { return {screen.x, static_cast<float>(height_) - screen.y}; }

  // The world transform of the node being drawn (x-y) and its world z.
  const Affine2D& NodeWorld() const { return nodeWorld_; }
  float NodeZ() const { return nodeZ_; }
  void SetNode(const Affine2D& world, float z) {
    nodeWorld_ = world;
    nodeZ_ = z;
  }

  // Counts drawing passes: what a pass works out once may be kept until the count moves on.
  std::uint64_t Pass() const { return pass_; }

  // What is drawn from here on shows only inside this box of backend pixels (a scroll list's
  // viewport), cut by the backend; none lifts it. Begin lifts it too.
  struct ClipBox {
    Vec2 min, max;
  };
  void SetClip(std::optional<ClipBox> clip);

  // The canvas whose graphics are being drawn, or null while drawing the world.
  const Drawable* CurrentCanvas() const { return canvas_; }
  void SetCanvas(const Drawable* canvas) { canvas_ = canvas; }

  // A mask shape for this frame: convex pieces already in backend pixels. It clips the masked
  // sprites with back < sorting order <= front.
  void AddMaskPiece(int backOrder, int frontOrder, std::span<const Vec2> piece);

  // A textured rectangle. With `maskedOrder` it is drawn only inside the masks that cover that
  // order: whole inside a box piece, clipped by the backend to one that cuts it, cut to the shape
  // of any other.
  void DrawQuad(const Texture* texture, const Quad& quad, std::optional<int> maskedOrder = std::nullopt);
  // A convex polygon in backend pixels, masked likewise.
  void DrawPolygon(const Texture* texture, std::span<const ClipVertex> polygon, Color color,
                   std::optional<int> maskedOrder = std::nullopt);
  // Triangles with their own vertex colours, never masked.
  void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices);

 private:
  struct MaskPiece {
    int back, front;
    std::size_t first, count;  // into maskPoints_
    Vec2 min, max;             // bounding box, to skip pieces a polygon cannot touch
    bool box = false;          // the piece is its bounding box
  };
  enum class BatchKind { Triangles, Quads };

  // The pieces whose range covers `order`; consecutive sprites mostly share one order.
  const std::vector<std::size_t>& PiecesFor(int order);
  void Emit(const Texture* texture, std::span<const ClipVertex> polygon, Color color);
  void Batch(BatchKind kind, const Texture* texture);
  // The backend's clip: the caller's, cut further to a box mask piece when one is given.
  void ApplyClip(const MaskPiece* piece);
  void Flush();

  RenderBackend* backend_ = nullptr;
  std::uint64_t pass_ = 0;
  std::optional<ClipBox> clip_;
  std::optional<ClipRect> backendClip_;
  Camera::View view_;
  bool hasCamera_ = false;
  // An orthographic view is affine: backend = rows . (x, y, z) + offset, worked out once a frame.
  bool affine_ = false;
  Vec3 rowX_, rowY_;
  Vec2 offset_;
  const Drawable* canvas_ = nullptr;
  Affine2D nodeWorld_;
  float nodeZ_ = 0;
  int width_ = 0;
  int height_ = 0;
  std::vector<MaskPiece> maskPieces_;
  std::vector<Vec2> maskPoints_;
  std::optional<int> piecesOrder_;
  std::vector<std::size_t> pieces_;
  PolygonClipper clipper_;
  BatchKind batchKind_ = BatchKind::Triangles;
  const Texture* batchTexture_ = nullptr;
  std::vector<Vertex> batchVertices_;
  std::vector<int> batchIndices_;
  std::vector<Quad> batchQuads_;
};

}  // namespace engine::render
