#pragma once
// A scene loading in the background: its progress goes to 0.9 once the scene is read, and stays
// there until activation is allowed; the scene then replaces the current one at the end of a
// frame, and the load is done (progress 1).
#include <nlohmann/json.hpp>

#include <string>

namespace engine {

class SceneLoad {
 public:
  explicit SceneLoad(std::string sceneName) : sceneName_(std::move(sceneName)) {}

  const std::string& SceneName() const { return sceneName_; }
  float Progress() const { return progress_; }
  bool IsDone() const { return done_; }
  bool AllowSceneActivation() const { return allowActivation_; }
  void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }

 private:
  friend class SceneManager;
  std::string sceneName_;
  nlohmann::json data_;
  float progress_ = 0;
  bool loaded_ = false;
  bool done_ = false;
  bool allowActivation_ = true;
};

}  // namespace engine
