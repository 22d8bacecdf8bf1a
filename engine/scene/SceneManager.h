#pragma once
// Loads scenes by name, from "scenes/<name>.json" in the assets folder ({"roots": [node, ...]})
// or from data added by code. A load replaces the current scene at the end of the frame: every
// root not kept across loads is destroyed, then the new roots are built and woken.
#include "engine/scene/SceneLoad.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class App;
class Assets;
class SceneGraph;

class SceneManager {
 public:
  SceneManager(App& app, SceneGraph& graph, Assets& assets);
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  static SceneManager& Current();

  // The file of scene `name`, relative to the assets folder.
  static std::filesystem::path SceneFile(const std::string& name);

  // The scene last activated; empty before the first.
  const std::string& ActiveSceneName() const { return active_; }
  // How many scenes have been activated so far.
  int ActivationCount() const { return activations_; }

  // Runs `f` each time a scene's roots are gone and before the next scene is built: what only the
  // old scene held can go before the new one loads its own.
  void OnUnloaded(std::function<void()> f) { onUnloaded_ = std::move(f); }

  // Scene data that takes precedence over the assets folder (tests, generated scenes).
  void AddScene(const std::string& name, nlohmann::json data);

  // Replaces the current scene at the end of this frame.
  void LoadScene(const std::string& name);
  // Reads the scene in the background; see SceneLoad.
  std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);

  // The end of the frame: reads pending loads and activates at most one scene.
  void Advance();

 private:
  nlohmann::json Read(const std::string& name) const;
  void Activate(const std::string& name, const nlohmann::json& data);

  App& app_;
  SceneGraph& graph_;
  Assets& assets_;
  std::map<std::string, nlohmann::json, std::less<>> added_;
  std::optional<std::string> pending_;
  std::vector<std::shared_ptr<SceneLoad>> loads_;
  std::string active_;
  int activations_ = 0;
  int hook_ = 0;
  std::function<void()> onUnloaded_;
};

}  // namespace engine
