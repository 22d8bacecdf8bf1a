/*
 * Scene changes are noted when requested and carried out later, in the Destroy-phase hook, where
 * Advance reads the data, picks at most one scene and passes it to Activate. A direct request
 * waits as a name in pending_, a background one as a shared SceneLoad in loads_; the direct one
 * goes first. Activate removes the old roots completely before it builds, wakes and starts the new
 * ones.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/TreeBuilder.h"

#include <fstream>

namespace engine {

SceneManager::SceneManager(App& app, SceneGraph& graph, Assets& assets) : app_(app), graph_(graph), assets_(assets) {
  hook_ = app_.Loop().AddHook(FramePhase::Destroy, [this] { Advance(); });
}

SceneManager::~SceneManager() { app_.Loop().RemoveHook(hook_); }

SceneManager& SceneManager::Current() { return App::Current().Service<SceneManager>(); }

void SceneManager::AddScene(const std::string& name, nlohmann::json data) { added_[name] = std::move(data); }

// A second request before the next Advance overwrites the first: after A then B, only B opens.
void SceneManager::LoadScene(const std::string& name) { pending_ = name; }

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(const std::string& name) {
  auto load = std::make_shared<SceneLoad>(name);
  loads_.push_back(load);
  return load;
}

void SceneManager::Advance() {
  for (auto& load : loads_)
    if (!load->loaded_) {
      load->data_ = Read(load->sceneName_);
      load->loaded_ = true;
      load->progress_ = 0.9f;
    }
  if (pending_) {
    const std::string name = std::move(*pending_);
    // Cleared before Activate, whose callbacks may call LoadScene again; that request then stays
    // for the next Advance.
    pending_.reset();
    Activate(name, Read(name));
    return;
  }
  for (auto it = loads_.begin(); it != loads_.end(); ++it) {
    std::shared_ptr<SceneLoad> load = *it;
    if (!load->allowActivation_) continue;
    // Erased first, since code run by Activate may add loads and invalidate the iterator; the
    // local shared_ptr keeps this load alive meanwhile.
    loads_.erase(it);
    Activate(load->sceneName_, load->data_);
    load->data_ = nullptr;
    load->progress_ = 1;
    load->done_ = true;
    return;
  }
}

std::filesystem::path SceneManager::SceneFile(const std::string& name) {
  return std::filesystem::path("scenes") / (name + ".json");
}

nlohmann::json SceneManager::Read(const std::string& name) const {
  if (auto it = added_.find(name); it != added_.end()) return it->second;
  const std::filesystem::path file = assets_.Path(SceneFile(name));
  std::ifstream in(file);
  if (!in) {
    Log::Error("scene \"{0}\" not found: {1}; it opens empty", name, file.string());
    return nlohmann::json::object();
  }
  try {
    return nlohmann::json::parse(in);
  } catch (const nlohmann::json::exception& e) {
    Log::Error("scene \"{0}\" is damaged ({1}): {2}; it opens empty", name, file.string(), e.what());
    return nlohmann::json::object();
  }
}

void SceneManager::Activate(const std::string& name, const nlohmann::json& data) {
  graph_.DestroySceneRoots();
  graph_.FlushDestroyed();
  if (onUnloaded_) onUnloaded_();
  active_ = name;
  ++activations_;
  {
    // Outlives Finish, so path references are resolved before the held Awakes run.
    SceneGraph::BuildScope scope(graph_);
    TreeBuilder builder("scene " + name, TreeBuilder::Paths::FromRootNames);
    const auto roots = data.is_object() ? data.find("roots") : data.end();
    if (roots != data.end() && roots->is_array()) {
      for (const auto& root : *roots) builder.Build(root, nullptr);
    } else if (!data.empty()) {
      // An empty object passes silently, as Read returns one after logging its own error; {"root":
      // []} is reported here.
      Log::Error("scene \"{0}\": expected an object with a \"roots\" array", name);
    }
    builder.Finish();
  }
  // Swapped in at the end of a frame, the scene starts at once, so that nothing that looks between
  // frames (a script's dump or tap) meets it half made.
  graph_.RunStarts();
}

}  // namespace engine
