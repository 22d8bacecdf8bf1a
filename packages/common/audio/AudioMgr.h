#pragma once
// The game's music and sound effects, played from the audio table (TBL_Audio) under the player's
// three switches (music, sound, vibration, kept in the save store without a prefix as "orMusic",
// "orSound" and "orVibrate", on unless stored as anything but 1). Everything is static: the clips,
// all loaded at the first play request, one reusable player per music clip and per sound clip on
// the host node "AudioMgr" (kept across scene loads), and one-shot players on child nodes of it
// that are destroyed after their clip's length, each clip spaced by the time it last started.
// The component on the host node carries no state; when the node goes, the players go with it and
// the next play request makes a new one.
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::audio {
class AudioClip;
class AudioSource;
}  // namespace engine::audio

namespace Common {

class AudioManageObj;

class AudioMgr : public engine::Component {
 public:
  ~AudioMgr() override;

  static bool orMusic();
  static void SetOrMusic(bool on);
  static bool orSound();
  static void SetOrSound(bool on);
  static bool orVibrate();
  static void SetOrVibrate(bool on);

  // Plays music `id` on its clip's player, stopping every other music; with music off it only
  // remembers `id` for PlayCurBGM.
  static void PlayBGM(std::int32_t id);
  // Plays sound `id` on its clip's reusable player (a playing one starts over); null when the id,
  // the switch or the clip says no.
  static engine::audio::AudioSource* PlaySound(std::int32_t id);
  // Plays sound `id` once on a new player, unless its clip started less than `gap` milliseconds
  // ago; at the record's volume times `volumeRatio` when that is not negative. The player lives
  // until the clip's length has passed (pausing it early does not keep it longer).
  static engine::audio::AudioSource* PlaySound3D(std::int32_t id, std::int32_t gap, float volumeRatio);
  // Fades the music player of that clip out over half a second, then pauses it.
  static void StopBGM(const std::string& musicName);
  // Both pause every music player.
  static void StopAllMg();
  static void PauseAllBGM();
  // Stops every reusable sound player; one-shot players play on.
  static void StopAllSound();
  // Plays the music last asked for again; false when none ever was.
  static bool PlayCurBGM();
  // Milliseconds from 1970-01-01 00:00 to the game's clock (TimeMgr).
  static std::int64_t GetAudioNowTime();
  // Passes the length on to the Common facade when vibration is on.
  static void Vibrate(std::int32_t l);
  // Loads clip `clipName` of the audio table into the players' set unless it is there already:
  // the loading view reads them ahead, one a frame, so the first music does not wait on decoding.
  static void LoadAudio(const std::string& clipName);

 private:
  struct State;
  static State& Audio();

  static void Init();
  static void LoadAudio();
  static std::shared_ptr<const engine::audio::AudioClip> LoadClip(const std::string& clipName);
  static std::vector<std::string> GetClipNames();
  static bool IsContainsClip(const std::string& musicName);
  static engine::audio::AudioSource& IsContainsSound(const std::string& clipName);
  static engine::audio::AudioSource& IsContainsMusic(const std::string& clipName);
  static void StopLerp(engine::audio::AudioSource& audioSource);
  static std::int64_t GetGapMillise(const std::string& clipName);
  static void AddSound3DGapQueue(const std::string& clipName);
  // Host node first: Init when it is not there.
  static void EnsureHost();
};

}  // namespace Common
