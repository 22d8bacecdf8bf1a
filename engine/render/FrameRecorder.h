#pragma once
// A frame's drawing as the backend receives it: the screen size, the clear colour and every batch
// of triangles or quads with its texture (by id and pixel version), and every change of the clip. Comparing the recorded frame with the
// one last presented, call for call and byte for byte, tells whether anything on screen changed,
// whatever changed it (a node moved, a colour, a material value, a texture's pixels, a camera), so
// an unchanged frame need not be drawn or presented again. Replays onto a backend in order.
#include "engine/render/RenderBackend.h"

#include <cstdint>
#include <vector>

namespace engine::render {

class FrameRecorder : public RenderBackend {
 public:
  // Starts recording a frame for `screen` (its size).
  void Start(const RenderBackend& screen);
  // Moves everything recorded from now on by `pixels` (x right, y down): the screen's content
  // shaken; the clear colour shows at the edges it leaves.
  void SetOffset(Vec2 pixels) { offset_ = pixels; }
  Vec2 Offset() const { return offset_; }

  int Width() const override { return recording_.width; }
  int Height() const override { return recording_.height; }
  bool Resize(int width, int height, std::string& error) override;
  void BeginFrame(Color clear) override { recording_.clear = clear; }
  void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) override;
  void DrawQuads(const Texture* texture, std::span<const Quad> quads) override;
  void SetClip(std::optional<ClipRect> clip) override;
  void Present() override {}
  bool ReadPixels(Texture& into, std::string& error) override;

  // Whether the recorded frame differs from the one last marked presented.
  bool Changed() const { return !(recording_ == presented_); }
  // Draws the recorded frame on `backend`, from BeginFrame on; the textures must still be alive.
  void Replay(RenderBackend& backend) const;
  // The recorded frame becomes the one on screen.
  void MarkPresented() { std::swap(recording_, presented_); }

 private:
  enum class Kind { Triangles, Quads, Clip };
  struct Batch {
    Kind kind;
    const Texture* texture;  // for the replay only: frames compare by id and version
    std::uint64_t textureId, textureVersion;
    std::size_t vertexCount, indexCount;  // quads: the count of quads
    std::optional<ClipRect> clip;
    bool operator==(const Batch& o) const {
      return kind == o.kind && textureId == o.textureId && textureVersion == o.textureVersion &&
             vertexCount == o.vertexCount && indexCount == o.indexCount && clip == o.clip;
    }
  };
  struct Frame {
    int width = 0, height = 0;
    Color clear;
    std::vector<Batch> batches;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Quad> quads;
    bool operator==(const Frame& o) const;
  };

  Frame recording_;
  Frame presented_;
  Vec2 offset_{};
};

}  // namespace engine::render
