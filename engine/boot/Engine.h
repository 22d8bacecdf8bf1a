#pragma once
// The standard services in one place, for the program and for tests alike: the App (time, frame
// loop, routines, settings), assets, component types, templates, the scene graph and loader,
// input, drawing (on the null backend unless given a window or an offscreen target), the save
// store (the one given, which the caller opened and could report failing; in memory without one),
// sound and the script commands.
#include "engine/core/App.h"
#include "engine/render/PicturePrefetch.h"
#include "engine/render/RenderBackend.h"
#include "engine/storage/SaveStore.h"

#include <filesystem>
#include <memory>

namespace engine {

class Assets;
class ComponentRegistry;
class Input;
class SceneGraph;
class SceneManager;
class ScriptRegistry;
class TemplateLibrary;
namespace render {
class RenderSystem;
class TextureLibrary;
}  // namespace render

struct EngineOptions {
  AppOptions app{};
  std::filesystem::path assets{};                       // empty: the assets folder next to the source tree
  std::unique_ptr<render::RenderBackend> backend{};     // null: the null backend
  bool mute = false;                                    // sound off (headless runs are always silent)
  std::unique_ptr<SaveStore> saves{};                   // null: an in-memory store
  std::unique_ptr<render::PicturePrefetch> pictures{};  // pictures of resources/Textures already decoding
};

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  App& GetApp() { return app_; }
  Assets& GetAssets() { return *assets_; }
  ComponentRegistry& Components() { return *components_; }
  TemplateLibrary& Templates() { return *templates_; }
  SceneGraph& Graph() { return *graph_; }
  SceneManager& Scenes() { return *scenes_; }
  Input& GetInput() { return *input_; }
  SaveStore& Saves() { return *saves_; }
  render::RenderSystem& Render() { return *render_; }
  render::TextureLibrary& Textures() { return *textures_; }
  ScriptRegistry& Scripts() { return *scripts_; }

  // One frame of `delta` seconds.
  void Frame(double delta = 1.0 / 60.0) { app_.Loop().Step(delta); }
  void Frames(int count, double delta = 1.0 / 60.0) { app_.Loop().RunFixed(count, delta); }

 private:
  App app_;
  Assets* assets_;
  ComponentRegistry* components_;
  TemplateLibrary* templates_;
  SceneGraph* graph_;
  SceneManager* scenes_;
  Input* input_;
  SaveStore* saves_;
  render::RenderSystem* render_;
  render::TextureLibrary* textures_;
  ScriptRegistry* scripts_;
};

}  // namespace engine
