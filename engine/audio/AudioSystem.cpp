#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

namespace engine::audio {
namespace {

constexpr int kBufferFrames = 1024;  // about 23 ms: short enough for a tap's click
// Nobody hears the dummy driver's latency; its short buffer lets the device close within a few
// milliseconds (every engine, in every test, opens one).
constexpr int kDummyBufferFrames = 128;
constexpr int kFirstChannels = 32;
constexpr int kMaxChannels = 256;

// Opens the device on `driver` (null: SDL's choice); the reason in `error` when it cannot.
bool OpenDevice(const char* driver, int bufferFrames, std::string& error) {
  // Over SDL_AUDIODRIVER too: a muted run stays silent whatever the environment names.
  if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
  const bool initialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (driver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (!initialised) {
    error = SDL_GetError();
    return false;
  }
  // No changes allowed: whatever the device takes, the mixer plays the one format clips are
  // decoded to, and SDL converts for the device.
  if (Mix_OpenAudioDevice(AudioClip::kRate, AUDIO_S16SYS, AudioClip::kChannels, bufferFrames, nullptr, 0) != 0) {
    error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;
}

// ALSA writes its complaints (a machine without a sound card has many) straight to the terminal;
// they go to the debug log instead, and the player hears in one line that sound is off.
void AlsaToDebugLog(const char* file, int line, const char* function, int err, const char* format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  Log::Debug("ALSA {0}:{1} ({2}): {3}{4}", file ? file : "?", line, function ? function : "?", text,
             err ? std::string(": ") + snd_strerror(err) : std::string());
}

int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)); }

}  // namespace

// The mixer reads `chunk` and the clip's samples until the channel is halted or runs out, so both
// stay here until the channel is used again. A streamed clip plays through `music` instead.
struct AudioSystem::Channel {
  Mix_Chunk chunk{};
  std::shared_ptr<const AudioClip> clip;
  std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music{nullptr, Mix_FreeMusic};
  bool owned = false;
  bool paused = false;
  bool loop = false;
  bool cut = false;  // another streamed clip took the music stream
};

AudioSystem::AudioSystem(bool silent) : silent_(silent) {
  Mix_Init(MIX_INIT_OGG);  // the music stream's decoder
  if (silent) Open();
}

void AudioSystem::Open() {
  if (tried_) return;
  tried_ = true;
  std::string error;
  if (!silent_) snd_lib_error_set_handler(AlsaToDebugLog);
  open_ = silent_ ? OpenDevice("dummy", kDummyBufferFrames, error) : OpenDevice(nullptr, kBufferFrames, error);
  if (!open_ && !silent_) {
    Log::Debug("no sound device: {0}", error);
    Log::Error("No sound device was found: sound is off.");
    open_ = OpenDevice("dummy", kDummyBufferFrames, error);
  }
  if (!open_) {
    Log::Error("the audio device cannot be opened ({0}); nothing will play", error);
    return;
  }
  driver_ = SDL_GetCurrentAudioDriver();
  Mix_AllocateChannels(kFirstChannels);
  for (int i = 0; i < kFirstChannels; ++i) channels_.push_back(std::make_unique<Channel>());
  Log::Debug("audio plays on the {0} driver", driver_);
}

AudioSystem::~AudioSystem() {
  if (open_) {
    Mix_HaltMusic();
    for (auto& channel : channels_) channel->music.reset();
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  Mix_Quit();
  if (!silent_) snd_lib_error_set_handler(nullptr);
}

AudioSystem& AudioSystem::Install(App& app, bool silent) {
  return app.AddService(std::make_unique<AudioSystem>(silent));
}

AudioSystem* AudioSystem::Find() { return App::FindCurrent<AudioSystem>(); }

std::vector<AudioSystem::Playing> AudioSystem::NowPlaying() const {
  std::vector<Playing> playing;
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    const Channel& c = *channels_[i];
    if (!c.owned || c.paused || c.cut) continue;
    if (c.music ? Mix_PausedMusic() : Mix_Paused(static_cast<int>(i))) continue;  // held under a full-screen ad
    const int volume = c.music ? Mix_VolumeMusic(-1) : Mix_Volume(static_cast<int>(i), -1);
    playing.push_back({c.clip->Name(), static_cast<float>(volume) / MIX_MAX_VOLUME, c.loop});
  }
  std::stable_sort(playing.begin(), playing.end(), [](const Playing& a, const Playing& b) { return a.clip < b.clip; });
  return playing;
}

int AudioSystem::FreeChannel() {
  // A channel nobody owns may still play out the end of its clip: prefer a quiet one, else cut
  // such an end short rather than grow, so the count of channels depends on the players alone.
  int tail = -1;
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    if (channels_[i]->owned) continue;
    if (!Mix_Playing(static_cast<int>(i))) return static_cast<int>(i);
    if (tail < 0) tail = static_cast<int>(i);
  }
  if (tail >= 0) {
    Mix_HaltChannel(tail);
    return tail;
  }
  const int count = static_cast<int>(channels_.size());
  if (count >= kMaxChannels) return -1;
  const int grown = std::min(count * 2, kMaxChannels);
  Mix_AllocateChannels(grown);
  for (int i = count; i < grown; ++i) channels_.push_back(std::make_unique<Channel>());
  return count;
}

int AudioSystem::Start(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
  Open();
  if (!open_) return -1;
  const int index = FreeChannel();
  if (index < 0) {
    Log::Error("audio clip {0} not played: all {1} mixer channels are busy", clip->Name(), kMaxChannels);
    return -1;
  }
  Channel& c = *channels_[index];
  c.clip = std::move(clip);
  c.owned = true;
  c.paused = false;
  c.loop = loop;
  c.cut = false;
  if (c.clip->Streamed()) {
    Mix_VolumeMusic(MixerVolume(volume));
    if (!StartStream(index, loop ? -1 : 1)) {
      c.owned = false;
      return -1;
    }
    if (Suspended()) Mix_PauseMusic();
    return index;
  }
  c.chunk.allocated = 0;
  c.chunk.abuf = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(c.clip->Samples().data()));
  c.chunk.alen = static_cast<Uint32>(c.clip->Samples().size_bytes());
  c.chunk.volume = MIX_MAX_VOLUME;
  Mix_Volume(index, MixerVolume(volume));
  if (Mix_PlayChannel(index, &c.chunk, loop ? -1 : 0) < 0) {
    Log::Error("audio clip {0} not played: {1}", c.clip->Name(), Mix_GetError());
    c.owned = false;
    return -1;
  }
  if (Suspended()) Mix_Pause(index);
  return index;
}

bool AudioSystem::StartStream(int index, int loops) {
  Channel& c = *channels_[index];
  if (streaming_ >= 0 && streaming_ != index) {
    Mix_HaltMusic();
    channels_[streaming_]->music.reset();
    channels_[streaming_]->cut = true;
  }
  const std::span<const std::uint8_t> encoded = c.clip->Encoded();
  c.music.reset(Mix_LoadMUS_RW(SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size())), 1));
  if (!c.music || Mix_PlayMusic(c.music.get(), loops) < 0) {
    Log::Error("audio clip {0} not played: {1}", c.clip->Name(), Mix_GetError());
    c.music.reset();
    return false;
  }
  streaming_ = index;
  return true;
}

void AudioSystem::SetVolume(int channel, float volume) {
  const Channel& c = *channels_[channel];
  if (c.cut) return;
  if (c.music)
    Mix_VolumeMusic(MixerVolume(volume));
  else
    Mix_Volume(channel, MixerVolume(volume));
}

void AudioSystem::Pause(int channel) {
  Channel& c = *channels_[channel];
  if (c.music)
    Mix_PauseMusic();
  else if (!c.cut)
    Mix_Pause(channel);
  c.paused = true;
}

void AudioSystem::Resume(int channel) {
  Channel& c = *channels_[channel];
  c.paused = false;
  if (Suspended()) return;  // it goes on with the others
  if (c.music)
    Mix_ResumeMusic();
  else if (!c.cut)
    Mix_Resume(channel);
}

void AudioSystem::Suspend() {
  if (suspended_++ > 0 || !open_) return;
  Mix_Pause(-1);
  Mix_PauseMusic();
}

void AudioSystem::Continue() {
  if (suspended_ == 0 || --suspended_ > 0 || !open_) return;
  // The end of a clip whose player finished meanwhile is not heard late.
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    const Channel& c = *channels_[i];
    const int index = static_cast<int>(i);
    if (!c.owned)
      Mix_HaltChannel(index);
    else if (c.paused || c.cut)
      continue;
    else if (c.music)
      Mix_ResumeMusic();
    else
      Mix_Resume(index);
  }
}

void AudioSystem::Halt(int channel) {
  if (!channels_[channel]->clip || !channels_[channel]->clip->Streamed()) Mix_HaltChannel(channel);
  Release(channel);
}

void AudioSystem::Release(int channel) {
  Channel& c = *channels_[channel];
  if (c.music) {
    Mix_HaltMusic();
    c.music.reset();
    streaming_ = -1;
  }
  c.owned = false;
  c.paused = false;
  c.cut = false;
}

}  // namespace engine::audio
