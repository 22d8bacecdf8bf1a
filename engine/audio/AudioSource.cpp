/*
 * Drives one mixer channel for a node's clip and counts the playing time itself instead of asking
 * the mixer. channel_ carries the state: -1 means stopped, and any other value is a channel this
 * source holds until Halt or Release gives it back. Play takes the channel, Update wraps or ends
 * the clip, and Detach resets the state once the channel is given back.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {

AudioSource::~AudioSource() {
  if (AudioSystem* system = AudioSystem::Find(); system && channel_ >= 0) system->Halt(channel_);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.f, 1.f);
  if (AudioSystem* system = AudioSystem::Find(); system && channel_ >= 0) system->SetVolume(channel_, volume_);
}

void AudioSource::Play() {
  AudioSystem* system = AudioSystem::Find();
  if (!clip_ || clip_->Frames() == 0) {
    Log::Error("audio player on {0} has no clip to play", GetNode().Name());
    return;
  }
  if (!IsActiveAndEnabled()) {
    Log::Error("audio player on {0} is not active and plays nothing", GetNode().Name());
    return;
  }
  if (!system) {
    Log::Error("audio player on {0} plays nothing: there is no audio system", GetNode().Name());
    return;
  }
  // A resumed clip keeps its channel, time_ and looping_, so a loop setting changed during the
  // pause waits for the next start.
  if (channel_ >= 0 && paused_) {
    system->Resume(channel_);
    paused_ = false;
    SetWantsUpdate(true);
    return;
  }
  if (channel_ >= 0) system->Halt(channel_);
  channel_ = system->Start(clip_, volume_, loop_);
  looping_ = loop_;
  paused_ = false;
  time_ = 0;
  startFrame_ = App::Current().GetTime().FrameCount();
  // Start gives -1 when it cannot play, which leaves the source stopped and without updates.
  SetWantsUpdate(channel_ >= 0);
}

void AudioSource::Pause() {
  if (!IsPlaying()) return;
  if (AudioSystem* system = AudioSystem::Find()) system->Pause(channel_);
  paused_ = true;
  SetWantsUpdate(false);
}

void AudioSource::Stop() {
  if (channel_ < 0) return;
  if (AudioSystem* system = AudioSystem::Find()) system->Halt(channel_);
  Detach();
}

void AudioSource::Detach() {
  channel_ = -1;
  paused_ = false;
  time_ = 0;
  SetWantsUpdate(false);
}

void AudioSource::OnEnable() {
  if (playOnAwake_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Update() {
  // The frame that started the clip had passed before it began.
  if (App::Current().GetTime().FrameCount() == startFrame_) return;
  time_ += App::Current().GetTime().UnscaledDeltaTime();
  const double length = clip_->Length();
  if (time_ < length) return;
  if (looping_) {
    // Keeps the overrun so that loops do not drift: with a length of 2, a time of 2.01 becomes
    // 0.01. Play turns away clips without frames, whose zero length would give no valid remainder.
    time_ = std::fmod(time_, length);
    return;
  }
  // Release, unlike Halt, does not cut off the samples the mixer still holds when the frame clock
  // reaches the end first.
  if (AudioSystem* system = AudioSystem::Find()) system->Release(channel_);
  Detach();
}

void AudioSource::Register(ComponentRegistry& registry) {
  registry.Register<AudioSource>("AudioSource", [](AudioSource& source, FieldReader& f) {
    f.Asset("clip", source.clip_);
    float volume = 1;
    if (f.Read("volume", volume)) source.SetVolume(volume);
    f.Read("loop", source.loop_);
    f.Read("playOnAwake", source.playOnAwake_);
  });
}

}  // namespace engine::audio
