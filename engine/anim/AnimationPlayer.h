#pragma once
// Plays one named clip at a time on the node's descendants: each track turns the node at its path
// about z. The speed may change while a clip plays; a clip ends on its last pose and holds it.
#include "engine/anim/AnimationClip.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class ComponentRegistry;
}

namespace engine::anim {

class AnimationPlayer : public Component {
 public:
  void AddClip(std::shared_ptr<const AnimationClip> clip);
  bool HasClip(const std::string& name) const;

  // Starts the named clip from its beginning and applies its first pose at once. An unknown name
  // is logged and leaves the player as it was.
  bool Play(const std::string& name);
  // Negative speeds count as 0 (the clip holds where it is).
  void SetSpeed(float speed) { speed_ = speed < 0 ? 0 : speed; }
  float Speed() const { return speed_; }

  bool IsPlaying() const { return playing_; }
  // The clip playing or last played, and its time in seconds.
  const std::string& CurrentClip() const;
  float Time() const { return time_; }

  // Editor data: "AnimationPlayer" with "clips" (each a clip name, found under assets/clips, or a
  // clip object inline) and "speed".
  static void Register(ComponentRegistry& registry);

 protected:
  void Update() override;

 private:
  struct Binding {
    const ClipTrack* track;
    std::uint64_t nodeId;  // looked up each pose: the node may be destroyed meanwhile
  };
  void ApplyPose();

  std::vector<std::shared_ptr<const AnimationClip>> clips_;
  std::shared_ptr<const AnimationClip> current_;
  std::vector<Binding> bindings_;
  float time_ = 0;
  float speed_ = 1;
  bool playing_ = false;
};

}  // namespace engine::anim
