#pragma once
// A backend that keeps no pixels: it only counts what it was asked to draw.
#include "engine/render/RenderBackend.h"

#include <cstddef>

namespace engine::render {

class NullBackend : public RenderBackend {
 public:
  NullBackend(int width = 540, int height = 960) : width_(width), height_(height) {}

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  bool Resize(int width, int height, std::string& error) override;
  void BeginFrame(Color clear) override;
  void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) override;
  void DrawQuads(const Texture* texture, std::span<const Quad> quads) override;
  void SetClip(std::optional<ClipRect>) override {}
  void Present() override { ++frames_; }
  bool ReadPixels(Texture& into, std::string& error) override;

  int Frames() const { return frames_; }
  int DrawCalls() const { return drawCalls_; }          // since the last BeginFrame
  std::size_t Triangles() const { return triangles_; }  // since the last BeginFrame
  std::size_t Quads() const { return quads_; }          // since the last BeginFrame

 private:
  int width_;
  int height_;
  int frames_ = 0;
  int drawCalls_ = 0;
  std::size_t triangles_ = 0;
  std::size_t quads_ = 0;
};

}  // namespace engine::render
