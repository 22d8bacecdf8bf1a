#pragma once
// A player of one clip on a node: volume (0 to 1, heard at once, also while playing), loop, play,
// pause, stop. It keeps its own time on the frame clock (real time, not scaled game time), so
// whether it still plays is the same on every driver and in every run.
#include "engine/scene/Component.h"

#include <memory>

namespace engine {
class ComponentRegistry;
}

namespace engine::audio {

class AudioClip;

class AudioSource : public Component {
 public:
  ~AudioSource() override;

  // Stops what played before.
  void SetClip(std::shared_ptr<const AudioClip> clip);
  const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }

  float Volume() const { return volume_; }
  void SetVolume(float volume);
  bool Loop() const { return loop_; }
  // Takes effect at the next start.
  void SetLoop(bool loop) { loop_ = loop; }

  // Starts the clip from its beginning; a playing clip starts over, a paused one goes on from
  // where it was paused. Without a clip, or on an inactive node, it is logged and plays nothing.
  void Play();
  void Pause();
  // Silences the clip; the next Play starts from the beginning.
  void Stop();
  // Started, and neither paused, stopped nor past its end.
  bool IsPlaying() const { return channel_ >= 0 && !paused_; }

  // Editor data: "AudioSource" with "clip" (a clip name, found in resources/Audio), "volume",
  // "loop" and "playOnAwake" (plays whenever the node is shown).
  static void Register(ComponentRegistry& registry);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Detach();

  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1;
  bool loop_ = false;
  bool playOnAwake_ = false;
  int channel_ = -1;  // on the audio system's mixer, while started
  bool looping_ = false;  // the loop setting it was started with
  bool paused_ = false;
  double time_ = 0;  // seconds into the clip
  int startFrame_ = -1;
};

}  // namespace engine::audio
