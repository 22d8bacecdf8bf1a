/*
 * Draws the scene once per loop frame but presents it only when needed. Drawables register under
 * their node; Render walks the node tree to collect the active ones, sorts them and draws them
 * into the recorder, not onto the backend. DrawFrame replays the recording if it changed or stale_
 * is set, while CaptureFrame replays it regardless and reads the pixels back. stale_ forces a
 * present after a new backend, a new size or a lost frame.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/App.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageCodec.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneGraph.h"

#include <algorithm>
#include <cassert>

namespace engine::render {

// The sizes are read from backend_, since the parameter has been moved from by then; backend_ must
// therefore be declared before them.
RenderSystem::RenderSystem(App& app, std::unique_ptr<RenderBackend> backend)
    : app_(app), backend_(std::move(backend)), screenWidth_(backend_->Width()), screenHeight_(backend_->Height()) {
  hook_ = app_.Loop().AddHook(FramePhase::Draw, [this] { DrawFrame(); });
}

// The hook captures `this`, so it must not outlive the system.
RenderSystem::~RenderSystem() { app_.Loop().RemoveHook(hook_); }

RenderSystem& RenderSystem::Install(App& app, std::unique_ptr<RenderBackend> backend) {
  return app.AddService(std::make_unique<RenderSystem>(app, std::move(backend)));
}

void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) {
  assert(backend);
  backend_ = std::move(backend);
  // The new backend has shown nothing yet, even if the next frame equals the last one recorded.
  stale_ = true;
  NoticeScreenSize();
}

bool RenderSystem::SetScreenSize(int width, int height, std::string& error) {
  if (!backend_->Resize(width, height, error)) return false;
  NoticeScreenSize();
  return true;
}

int RenderSystem::AddScreenSizeListener(std::function<void()> listener) {
  sizeListeners_.emplace_back(nextListener_, std::move(listener));
  return nextListener_++;
}

void RenderSystem::RemoveScreenSizeListener(int id) {
  std::erase_if(sizeListeners_, [id](const auto& entry) { return entry.first == id; });
}

void RenderSystem::NoticeScreenSize() {
  if (backend_->Width() == screenWidth_ && backend_->Height() == screenHeight_) return;
  // Stored before the listeners run, so a listener that leads back here with the same size returns
  // at the test above instead of recursing.
  screenWidth_ = backend_->Width();
  screenHeight_ = backend_->Height();
  stale_ = true;
  // A copy: a listener may add or remove listeners.
  const auto listeners = sizeListeners_;
  for (const auto& [id, listener] : listeners) listener();
}

RenderSystem& RenderSystem::Current() { return App::Current().Service<RenderSystem>(); }

void RenderSystem::Register(Drawable& drawable, const Node& node) {
  auto& list = byNode_[&node];
  if (std::find(list.begin(), list.end(), &drawable) == list.end()) list.push_back(&drawable);
  if (drawable.DrawKind() == Drawable::Kind::Camera) cameras_.push_back(&drawable);
}

void RenderSystem::Unregister(Drawable& drawable, const Node& node) {
  auto it = byNode_.find(&node);
  if (it != byNode_.end()) {
    std::erase(it->second, &drawable);
    if (it->second.empty()) byNode_.erase(it);
  }
  // By address only: this may run from the drawable's own destructor.
  std::erase(cameras_, &drawable);
}

Camera* RenderSystem::MainCamera() const { return cameras_.empty() ? nullptr : static_cast<Camera*>(cameras_.front()); }

void RenderSystem::Visit(const Node& node, int canvas) {
  // An inactive node hides its whole subtree, as its children are not visited either.
  if (!node.ActiveSelf()) return;
  // Kept by the node until it or one above it moves.
  const Affine2D& world = node.WorldMatrix();
  const float z = node.WorldZ();
  if (auto it = byNode_.find(&node); it != byNode_.end()) {
    // A canvas takes the graphics of its own node too, whichever was added first.
    for (const Drawable* d : it->second)
      if (d->DrawKind() == Drawable::Kind::Canvas) {
        // The index in canvases_ becomes the group: 0 for the first canvas, 1 for the next.
        // Children inherit it through the recursion, and a nested canvas replaces it for its own
        // subtree.
        canvas = static_cast<int>(canvases_.size());
        canvases_.push_back({d, d->SortingOrder(), canvas, world, z});
      }
    for (const Drawable* d : it->second) {
      switch (d->DrawKind()) {
        case Drawable::Kind::World: world_.push_back({d, d->SortingOrder(), 0, world, z}); break;
        case Drawable::Kind::Mask: masks_.push_back({d, 0, 0, world, z}); break;
        case Drawable::Kind::CanvasGraphic:
          // Graphics with no canvas at or above their node are left out.
          if (canvas >= 0) graphics_.push_back({d, 0, canvas, world, z});
          break;
        case Drawable::Kind::Canvas:
        case Drawable::Kind::Camera: break;
      }
    }
  }
  for (std::size_t i = 0; i < node.ChildCount(); ++i) Visit(*node.GetChild(i), canvas);
}

void RenderSystem::Collect() {
  world_.clear();
  masks_.clear();
  canvases_.clear();
  graphics_.clear();
  if (byNode_.empty()) return;
  auto* graph = app_.FindService<SceneGraph>();
  if (!graph) return;
  for (Node* root : graph->Roots()) Visit(*root, -1);
}

void RenderSystem::Render() {
  // Runs before collecting, so what the listeners change in the scene is already in this frame.
  NoticeScreenSize();
  Collect();
  drawn_.clear();
  const Camera* camera = MainCamera();
  recorder_.Start(*backend_);
  recorder_.BeginFrame(camera ? camera->backgroundColor : Color{0, 0, 0, 1});
  context_.Begin(recorder_, camera);
  // Without a camera, masks and world items are skipped but canvases are still drawn.
  if (context_.HasCamera()) {
    for (const Item& mask : masks_) {
      context_.SetNode(mask.world, mask.z);
      mask.drawable->Draw(context_);
    }
    // A stable sort keeps tree order among equals: orders 2, 0, 2 become 0 and then the two 2s as
    // visited.
    std::stable_sort(world_.begin(), world_.end(), [](const Item& a, const Item& b) { return a.order < b.order; });
    for (const Item& item : world_) {
      context_.SetNode(item.world, item.z);
      item.drawable->Draw(context_);
      drawn_.push_back(item.drawable);
    }
  }
  std::stable_sort(canvases_.begin(), canvases_.end(), [](const Item& a, const Item& b) { return a.order < b.order; });
  for (const Item& canvas : canvases_) {
    context_.SetCanvas(canvas.drawable);
    for (const Item& graphic : graphics_) {
      // Matched by group, not by position, because sorting may have moved the canvases.
      if (graphic.group != canvas.group) continue;
      context_.SetNode(graphic.world, graphic.z);
      graphic.drawable->Draw(context_);
      drawn_.push_back(graphic.drawable);
    }
  }
  context_.End();
}

void RenderSystem::DrawFrame() {
  Render();
  // Asked before the early return and kept in stale_, because the backend reports a loss only
  // once.
  if (backend_->TakeLostFrame()) stale_ = true;
  if (!stale_ && !recorder_.Changed()) return;
  recorder_.Replay(*backend_);
  backend_->Present();
  recorder_.MarkPresented();
  stale_ = false;
  ++presented_;
}

// Always drawn afresh: the pixels are those a presented frame of this state has.
bool RenderSystem::CaptureFrame(Texture& into, std::string& error) {
  Render();
  // Not marked as presented, so DrawFrame still compares with the frame last put on screen.
  recorder_.Replay(*backend_);
  return backend_->ReadPixels(into, error);
}

bool RenderSystem::SaveScreenshot(const std::filesystem::path& path, std::string& error) {
  Texture frame(0, 0);
  // A failed capture skips SavePng, so no file is written and the capture's error is kept.
  return CaptureFrame(frame, error) && SavePng(frame, path, error);
}

}  // namespace engine::render
