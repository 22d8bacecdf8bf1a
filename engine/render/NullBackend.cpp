/*
 * Replaces drawing with counters that BeginFrame resets, so after a frame they describe that frame
 * alone; the frame count kept by Present runs on.
 */
#include "engine/render/NullBackend.h"

namespace engine::render {

bool NullBackend::Resize(int width, int height, std::string& error) {
  // A refused size leaves the old width and height in place.
  if (width <= 0 || height <= 0) {
    error = "screen size must be positive";
    return false;
  }
  width_ = width;
  height_ = height;
  return true;
}

void NullBackend::BeginFrame(Color) {
  drawCalls_ = 0;
  triangles_ = 0;
  quads_ = 0;
}

void NullBackend::DrawTriangles(const Texture*, std::span<const Vertex>, std::span<const int> indices) {
  ++drawCalls_;
  triangles_ += indices.size() / 3;
}

void NullBackend::DrawQuads(const Texture*, std::span<const Quad> quads) {
  ++drawCalls_;
  quads_ += quads.size();
}

bool NullBackend::ReadPixels(Texture&, std::string& error) {
  error = "the null backend keeps no pixels";
  return false;
}

}  // namespace engine::render
