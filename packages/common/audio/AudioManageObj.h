#pragma once
// The audio host node's routine runner: the music fade-in, from silence up to half volume in
// steps of 0.02 every 0.05 seconds of game time (about 1.25 seconds).
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

namespace engine::audio {
class AudioSource;
}

namespace Common {

class AudioManageObj : public engine::Component {
 public:
  // Fades `audioSource`, a player on the audio host node, in; `volume` is not used.
  void PlayBg(engine::audio::AudioSource& audioSource, float volume);

 private:
  static engine::Routine FadeInIE(engine::audio::AudioSource* audioSource);
};

}  // namespace Common
