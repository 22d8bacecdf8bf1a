/*
 * Turns the nodes below a player by sampling a clip's tracks at a running time. Play finds each
 * track's node once and keeps its id beside a pointer to the track, Update moves the time on, and
 * ApplyPose writes the pose for whatever time is set. The track pointers reach into the clip, so
 * current_ must hold that clip for as long as the bindings are used.
 */
#include "engine/anim/AnimationPlayer.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneGraph.h"

#include <algorithm>

namespace engine::anim {

void AnimationPlayer::AddClip(std::shared_ptr<const AnimationClip> clip) {
  if (!clip) return;
  // A clip dropped here while it plays lives on through current_, so its bindings stay valid. The
  // comparison reads clip and must come before the move.
  std::erase_if(clips_, [&](const auto& c) { return c->Name() == clip->Name(); });
  clips_.push_back(std::move(clip));
}

bool AnimationPlayer::HasClip(const std::string& name) const {
  return std::any_of(clips_.begin(), clips_.end(), [&](const auto& c) { return c->Name() == name; });
}

bool AnimationPlayer::Play(const std::string& name) {
  auto it = std::find_if(clips_.begin(), clips_.end(), [&](const auto& c) { return c->Name() == name; });
  if (it == clips_.end()) {
    Log::Error("animation player on {0} has no clip {1}", GetNode().Name(), name);
    return false;
  }
  // This may free the old clip, whose tracks the old bindings still point to, so they are cleared
  // before anything samples them.
  current_ = *it;
  bindings_.clear();
  for (const ClipTrack& track : current_->Tracks()) {
    if (Node* target = GetNode().Find(track.path))
      bindings_.push_back({&track, target->Id()});
    else
      Log::Error("animation clip {0} names {1}, which {2} does not have", name, track.path, GetNode().Name());
  }
  time_ = 0;
  playing_ = true;
  SetWantsUpdate(true);
  ApplyPose();
  return true;
}

void AnimationPlayer::Register(ComponentRegistry& registry) {
  registry.Register<AnimationPlayer>("AnimationPlayer", [](AnimationPlayer& player, FieldReader& f) {
    float speed = 1;
    if (f.Read("speed", speed)) player.SetSpeed(speed);
    if (!f.Has("clips")) return;
    const nlohmann::json& clips = f.Json().at("clips");
    if (!clips.is_array()) {
      f.Bad("clips", "not a list");
      return;
    }
    for (const nlohmann::json& entry : clips) {
      if (entry.is_string()) {
        const std::string name = entry.get<std::string>();
        if (auto clip = Assets::Current().Resolve<AnimationClip>(name))
          player.AddClip(std::move(clip));
        else
          f.Bad("clips", "no clip named \"" + name + "\"");
      } else if (auto clip = AnimationClip::FromJson(entry, "an inline clip of " + player.GetNode().Name())) {
        player.AddClip(std::make_shared<const AnimationClip>(std::move(*clip)));
      }
    }
  });
}

const std::string& AnimationPlayer::CurrentClip() const {
  static const std::string none;
  return current_ ? current_->Name() : none;
}

void AnimationPlayer::Update() {
  if (!playing_) return;
  time_ += App::Current().GetTime().DeltaTime() * speed_;
  // Stops exactly at the length, however long the frame: with a length of 2, a time of 2.03
  // becomes 2, and the pose below is applied there one last time.
  if (time_ >= current_->Length()) {
    time_ = current_->Length();
    playing_ = false;
    SetWantsUpdate(false);
  }
  ApplyPose();
}

void AnimationPlayer::ApplyPose() {
  const SceneGraph& graph = GetNode().Graph();
  for (const Binding& b : bindings_) {
    if (Node* n = graph.FindById(b.nodeId)) {
      Vec3 e = n->LocalEulerAngles();
      n->SetLocalEulerAngles({e.x, e.y, b.track->Sample(time_)});
    }
  }
}

}  // namespace engine::anim
