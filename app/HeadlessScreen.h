#pragma once
// The headless screen: ordinary frames go to a backend that keeps no pixels (a script rarely
// looks), and only a screenshot's frame is rasterised on the offscreen target. The pixels of a
// screenshot are the same, since a capture draws the current state afresh.
#include "engine/render/NullBackend.h"
#include "engine/render/RenderBackend.h"

#include <memory>

class HeadlessScreen : public engine::render::RenderBackend {
 public:
  explicit HeadlessScreen(std::unique_ptr<engine::render::RenderBackend> raster);

  void SetRasterising(bool on) { rasterising_ = on; }

  int Width() const override { return raster_->Width(); }
  int Height() const override { return raster_->Height(); }
  bool Resize(int width, int height, std::string& error) override;
  void BeginFrame(engine::Color clear) override { Active().BeginFrame(clear); }
  void DrawTriangles(const engine::render::Texture* texture, std::span<const engine::render::Vertex> vertices,
                     std::span<const int> indices) override {
    Active().DrawTriangles(texture, vertices, indices);
  }
  void DrawQuads(const engine::render::Texture* texture, std::span<const engine::render::Quad> quads) override {
    Active().DrawQuads(texture, quads);
  }
  void SetClip(std::optional<engine::render::ClipRect> clip) override { Active().SetClip(clip); }
  void Present() override { Active().Present(); }
  bool ReadPixels(engine::render::Texture& into, std::string& error) override { return raster_->ReadPixels(into, error); }

 private:
  engine::render::RenderBackend& Active() { return rasterising_ ? *raster_ : idle_; }

  std::unique_ptr<engine::render::RenderBackend> raster_;
  engine::render::NullBackend idle_;
  bool rasterising_ = false;
};
