/*
 * Copies one frame's draw calls into flat arrays instead of drawing them, so the frame can be
 * compared with the last presented one and replayed onto a real backend. Batches hold only counts;
 * their vertices, indices and quads lie end to end in shared arrays, so recording and replay must
 * keep the same order. Start comes before the frame's calls, and the offset shifts geometry as it
 * is recorded, which makes a shifted frame compare as changed.
 */
#include "engine/render/FrameRecorder.h"

#include <cmath>
#include <cstring>

namespace engine::render {

void FrameRecorder::Start(const RenderBackend& screen) {
  // The offset is not reset here: the last one set carries over into the new frame.
  recording_.width = screen.Width();
  recording_.height = screen.Height();
  recording_.clear = {};
  recording_.batches.clear();
  recording_.vertices.clear();
  recording_.indices.clear();
  recording_.quads.clear();
}

bool FrameRecorder::Resize(int, int, std::string& error) {
  error = "a recorded frame takes the screen's size";
  return false;
}

void FrameRecorder::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
  recording_.batches.push_back({Kind::Triangles, texture, texture ? texture->Id() : 0, texture ? texture->Version() : 0,
                                vertices.size(), indices.size(), std::nullopt});
  // Only the vertices this call appended are shifted, since earlier ones already took the offset
  // in force when they came.
  const std::size_t first = recording_.vertices.size();
  recording_.vertices.insert(recording_.vertices.end(), vertices.begin(), vertices.end());
  if (offset_ != Vec2{})
    for (std::size_t i = first; i < recording_.vertices.size(); ++i) {
      Vec2& at = recording_.vertices[i].position;
      at = at + offset_;
    }
  // Indices stay relative to their own batch's vertices, because Replay hands each batch its own
  // slice.
  recording_.indices.insert(recording_.indices.end(), indices.begin(), indices.end());
}

void FrameRecorder::DrawQuads(const Texture* texture, std::span<const Quad> quads) {
  recording_.batches.push_back({Kind::Quads, texture, texture ? texture->Id() : 0, texture ? texture->Version() : 0,
                                quads.size(), 0, std::nullopt});
  const std::size_t first = recording_.quads.size();
  recording_.quads.insert(recording_.quads.end(), quads.begin(), quads.end());
  if (offset_ != Vec2{})
    for (std::size_t i = first; i < recording_.quads.size(); ++i)
      for (Vec2& corner : recording_.quads[i].corners) corner = corner + offset_;
}

void FrameRecorder::SetClip(std::optional<ClipRect> clip) {
  // Clip boxes hold whole pixels, so the offset is rounded: 2.4 moves the box by 2, while vertices
  // move by the full 2.4.
  if (clip && offset_ != Vec2{}) {
    clip->x += static_cast<int>(std::lround(offset_.x));
    clip->y += static_cast<int>(std::lround(offset_.y));
  }
  recording_.batches.push_back({Kind::Clip, nullptr, 0, 0, 0, 0, clip});
}

bool FrameRecorder::ReadPixels(Texture&, std::string& error) {
  error = "a recorded frame keeps no pixels";
  return false;
}

void FrameRecorder::Replay(RenderBackend& backend) const {
  backend.BeginFrame(recording_.clear);
  // Running starts into the shared arrays: after a batch of 4 vertices and 6 indices, the next
  // triangles begin at vertex 4 and index 6.
  std::size_t vertex = 0, index = 0, quad = 0;
  for (const Batch& batch : recording_.batches) {
    switch (batch.kind) {
      case Kind::Triangles:
        backend.DrawTriangles(batch.texture, std::span(recording_.vertices).subspan(vertex, batch.vertexCount),
                              std::span(recording_.indices).subspan(index, batch.indexCount));
        vertex += batch.vertexCount;
        index += batch.indexCount;
        break;
      case Kind::Quads:
        backend.DrawQuads(batch.texture, std::span(recording_.quads).subspan(quad, batch.vertexCount));
        quad += batch.vertexCount;
        break;
      case Kind::Clip:
        backend.SetClip(batch.clip);
        break;
    }
  }
}

// Byte for byte: any change in any vertex, index or colour makes another frame.
bool FrameRecorder::Frame::operator==(const Frame& o) const {
  const auto same = [](const auto& a, const auto& b) {
    // Sizes are compared first so memcmp never reads past the shorter array, and empty arrays skip
    // it because their data pointer may be null.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0);
  };
  return width == o.width && height == o.height && std::memcmp(&clear, &o.clear, sizeof(Color)) == 0 &&
         batches == o.batches && same(vertices, o.vertices) && same(indices, o.indices) && same(quads, o.quads);
}

}  // namespace engine::render
