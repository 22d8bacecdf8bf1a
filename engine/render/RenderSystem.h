#pragma once
// The drawing service: owns the backend, knows the enabled drawables, and in the draw phase of
// every frame clears the screen with the main camera's background, draws the world (sprites and
// lines by sorting order, stable by tree order, masked sprites clipped) and then the canvases by
// sorting order, each with its graphics in tree order, and presents. The frame is recorded first
// and drawn on the backend only when it differs from the one on screen (or the screen lost it),
// so a still scene costs no drawing at all.
#include "engine/render/DrawContext.h"
#include "engine/render/Drawable.h"
#include "engine/render/FrameRecorder.h"
#include "engine/render/RenderBackend.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class App;
class Node;
}  // namespace engine

namespace engine::render {

class Camera;

class RenderSystem {
 public:
  RenderSystem(App& app, std::unique_ptr<RenderBackend> backend);
  ~RenderSystem();
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  // Adds the service to `app`; drawing then runs in every frame's draw phase.
  static RenderSystem& Install(App& app, std::unique_ptr<RenderBackend> backend);
  static RenderSystem& Current();

  RenderBackend& Backend() { return *backend_; }
  // Swaps the backend (the program opens a window or an offscreen target after start-up).
  void SetBackend(std::unique_ptr<RenderBackend> backend);
  // The screen (window or offscreen target) in pixels.
  int Width() const { return backend_->Width(); }
  int Height() const { return backend_->Height(); }
  bool SetScreenSize(int width, int height, std::string& error);
  // Runs `listener` after every change of the screen's size (SetScreenSize, or the window resized
  // by its user, seen before the next frame is drawn); answers an id for RemoveScreenSizeListener.
  int AddScreenSizeListener(std::function<void()> listener);
  void RemoveScreenSizeListener(int id);

  Camera* MainCamera() const;

  // Moves the whole picture by `pixels` (x right, y down) from the next frame on; a shake of the
  // screen's content. Zero puts it back.
  void SetContentOffset(Vec2 pixels) { recorder_.SetOffset(pixels); }
  Vec2 ContentOffset() const { return recorder_.Offset(); }

  // The draw phase; public for drivers that step by hand.
  void DrawFrame();
  // Frames drawn on the backend and presented so far (unchanged frames are not).
  int PresentedFrames() const { return presented_; }
  // Draws the current state again without presenting, and reads the pixels back.
  bool CaptureFrame(Texture& into, std::string& error);
  bool SaveScreenshot(const std::filesystem::path& path, std::string& error);

  // What the last frame drew, in drawing order (world drawables, then canvas graphics).
  const std::vector<const Drawable*>& LastDrawOrder() const { return drawn_; }

  // Drawables call these as they are enabled and disabled.
  void Register(Drawable& drawable, const Node& node);
  void Unregister(Drawable& drawable, const Node& node);

 private:
  struct Item {
    const Drawable* drawable;
    int order;
    int group;  // for canvas graphics: the index of their canvas in canvases_
    Affine2D world;
    float z;
  };

  // Records the current state in recorder_.
  void Render();
  void NoticeScreenSize();
  void Collect();
  void Visit(const Node& node, int canvas);

  App& app_;
  std::unique_ptr<RenderBackend> backend_;
  int hook_ = 0;
  std::unordered_map<const Node*, std::vector<Drawable*>> byNode_;
  std::vector<Drawable*> cameras_;  // in the order they were enabled
  DrawContext context_;
  FrameRecorder recorder_;
  bool stale_ = true;  // the next frame is presented even if it shows what the last one did
  int presented_ = 0;
  int screenWidth_ = 0, screenHeight_ = 0;  // the size listeners last heard of
  std::vector<std::pair<int, std::function<void()>>> sizeListeners_;
  int nextListener_ = 1;
  std::vector<Item> world_;
  std::vector<Item> masks_;
  std::vector<Item> canvases_;
  std::vector<Item> graphics_;
  std::vector<const Drawable*> drawn_;
};

}  // namespace engine::render
