#pragma once
// The sound device and its mixer channels: every decoded clip plays on a channel of its own, so
// any number of them overlap; a streamed clip (the music) plays on the mixer's one music stream,
// so one is heard at a time and starting another cuts it off. Headless and muted runs, and machines without a sound
// device, play on SDL's dummy driver: the same mixing, heard by nobody, so every rule holds in
// tests too.
#include <memory>
#include <string>
#include <vector>

namespace engine {
class App;
}

namespace engine::audio {

class AudioClip;

class AudioSystem {
 public:
  // `silent`: the dummy driver, whatever device the machine has.
  explicit AudioSystem(bool silent);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  static AudioSystem& Install(App& app, bool silent);
  // The current App's, or null.
  static AudioSystem* Find();

  // Both open the device first if it is not open yet.
  bool IsOpen() {
    Open();
    return open_;
  }
  // The SDL audio driver in use ("dummy", "pulseaudio", ...); empty when no device could be opened.
  const std::string& Driver() {
    Open();
    return driver_;
  }

  struct Playing {
    std::string clip;
    float volume;  // as the mixer has it
    bool loop;
  };
  // What plays now (paused players, and everything while suspended, are not playing), ordered by
  // clip name.
  std::vector<Playing> NowPlaying() const;

  // While something takes the whole screen from the game (a full-screen ad, as a phone pauses the
  // app under one), every channel and the music stream hold where they are; clips started
  // meanwhile wait too. Calls nest; the last `Continue` lets go of what the players have not
  // paused themselves.
  void Suspend();
  void Continue();
  bool Suspended() const { return suspended_ > 0; }

 private:
  friend class AudioSource;
  struct Channel;

  // The channel `clip` now plays on, or -1 (logged) when it cannot play.
  int Start(std::shared_ptr<const AudioClip> clip, float volume, bool loop);
  void SetVolume(int channel, float volume);
  void Pause(int channel);
  void Resume(int channel);
  // Silences the channel and frees it.
  void Halt(int channel);
  // Frees a channel whose clip has run its length; the mixer plays what it still holds of it.
  void Release(int channel);
  int FreeChannel();
  // Plays channel `index`'s streamed clip on the music stream; false when the mixer cannot.
  bool StartStream(int index, int loops);

  // The machine's device can take a tenth of a second to probe (more with no sound server), so it
  // opens at the first sound rather than before the first frame; the dummy driver opens at once.
  // Clips never need it: they decode to the mixer's fixed format on their own (ClipDecoder).
  void Open();

  bool silent_ = false;
  bool tried_ = false;  // Open has run
  bool open_ = false;
  std::string driver_;
  std::vector<std::unique_ptr<Channel>> channels_;
  int streaming_ = -1;  // the channel whose clip the music stream plays
  int suspended_ = 0;   // Suspend calls not yet continued
};

}  // namespace engine::audio
