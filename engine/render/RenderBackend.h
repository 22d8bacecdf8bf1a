#pragma once
// What drawing needs of a platform: a target of some pixel size, cleared, filled with textured
// quads and triangles inside a clip rectangle, presented, and read back. The SDL backend draws to
// a window or offscreen; the null backend draws nothing, for logic tests without SDL.
#include "engine/core/Math.h"
#include "engine/render/Quad.h"
#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"

#include <optional>
#include <span>
#include <string>

namespace engine::render {

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;

  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // A new target size (the window's or the offscreen surface's).
  virtual bool Resize(int width, int height, std::string& error) = 0;

  // Clears the target and lifts the clip.
  virtual void BeginFrame(Color clear) = 0;
  // `texture` may be null for plain coloured triangles; three indices per triangle.
  virtual void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) = 0;
  // `texture` may be null for plain coloured quads; drawn in order.
  virtual void DrawQuads(const Texture* texture, std::span<const Quad> quads) = 0;
  // What is drawn from now on shows only inside `clip`; none lifts it.
  virtual void SetClip(std::optional<ClipRect> clip) = 0;
  virtual void Present() = 0;
  // True once after the target lost what was last presented (a window uncovered, resized or
  // restored): the next frame is then presented even if nothing in it changed.
  virtual bool TakeLostFrame() { return false; }

  // The pixels drawn since the last BeginFrame.
  virtual bool ReadPixels(Texture& into, std::string& error) = 0;
};

}  // namespace engine::render
