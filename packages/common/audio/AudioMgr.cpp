/*
 * Turns audio table ids into playing music and sounds around one shared State. A play request
 * looks up the record, checks the switch and makes sure the host node exists before it looks for
 * the clip, because making the host also loads the clips. Music and plain sounds reuse one player
 * per clip name, while spaced sounds get a node of their own that a routine destroys later. Player
 * pointers are dropped when the host goes; clips, gap times and the last music id stay.
 */
#include "packages/common/audio/AudioMgr.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipKind.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/App.h"
#include "engine/core/LazyInstance.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/scene/Node.h"
#include "engine/storage/SaveStore.h"
#include "engine/tween/Tweens.h"
#include "packages/common/util/ABTypePath.h"
#include "packages/common/model/AppFace.h"
#include "packages/common/audio/AudioManageObj.h"
#include "packages/common/audio/TBL_Audio.h"
#include "packages/common/time/TimeMgr.h"
#include "packages/common/time/TimeUtil.h"

#include <map>
#include <stdexcept>

namespace Common {

using engine::audio::AudioClip;
using engine::audio::AudioSource;
using Table::TBL_Audio;

namespace {
using Players = std::map<std::string, AudioSource*, std::less<>>;
}  // namespace

// Kept apart from the component, so that it outlasts a host node. The node and player pointers are
// not owned here.
struct AudioMgr::State {
  engine::Node* musicGame = nullptr;
  AudioManageObj* musicGameObj = nullptr;
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> audioClip;
  Players audioSource_SoundDic;
  // Clip name to the millisecond time of its last spaced start; ids that share a clip share its
  // gap.
  std::map<std::string, std::int64_t, std::less<>> sound3DGapQueue_Dic;
  Players audioSource_MusicDic;
  // Stays -1 until PlayBGM is given an id that the table knows.
  std::int32_t curMusicId = -1;
};

namespace {

constexpr float kFadeOutSeconds = 0.5f;

engine::SaveStore& Store() { return engine::App::Current().Service<engine::SaveStore>(); }
bool Switch(const char* key) { return Store().GetInt(key, 1) == 1; }
void SetSwitch(const char* key, bool on) { Store().SetInt(key, on ? 1 : 0); }

// Percent to the player's scale: 80 gives 0.8.
float VolumeOf(const Table::TBL_AudioData& data) { return static_cast<float>(data.volume) / 100.f; }

// The reusable player of a clip in `players`, attached to `host` the first time.
AudioSource& PlayerOf(Players& players, const std::string& clipName, engine::Node& host,
                      const std::shared_ptr<const AudioClip>& clip) {
  // A reference into the map: a new key starts as null, and the assignment below stores the player
  // in place.
  AudioSource*& player = players[clipName];
  if (!player) {
    player = &host.AddComponent<AudioSource>();
    player->SetClip(clip);
  }
  return *player;
}

// A one-shot player's node goes once its clip has had time to play out, on the players' clock.
engine::Routine DestroyAfter(engine::Node* node, double seconds) {
  co_await engine::WaitForSecondsRealtime{seconds};
  engine::Node::Destroy(node);
}

}  // namespace

AudioMgr::~AudioMgr() {
  State* state = engine::LazyInstance<State>::Peek();
  // The state may be gone already, or Init may have moved on to a new host while this one waited
  // to be destroyed; the new host's players must then be left alone.
  if (!state || state->musicGame != &GetNode()) return;
  state->musicGame = nullptr;
  state->musicGameObj = nullptr;
  state->audioSource_SoundDic.clear();
  state->audioSource_MusicDic.clear();
}

AudioMgr::State& AudioMgr::Audio() {
  return engine::LazyInstance<State>::Get([] { return new State(); });
}

bool AudioMgr::orMusic() { return Switch("orMusic"); }
// Only stores the choice. Music already playing goes on, and switching on starts nothing until
// PlayBGM or PlayCurBGM is called.
void AudioMgr::SetOrMusic(bool on) { SetSwitch("orMusic", on); }
bool AudioMgr::orSound() { return Switch("orSound"); }
void AudioMgr::SetOrSound(bool on) { SetSwitch("orSound", on); }
bool AudioMgr::orVibrate() { return Switch("orVibrate"); }
void AudioMgr::SetOrVibrate(bool on) { SetSwitch("orVibrate", on); }

// Makes the host node and points the state at it. Players of an earlier host are forgotten, while
// clips already loaded are kept, since LoadAudio skips them.
void AudioMgr::Init() {
  State& state = Audio();
  engine::Node& node = engine::Node::Create("AudioMgr");
  node.AddComponent<AudioMgr>();
  state.musicGameObj = &node.AddComponent<AudioManageObj>();
  engine::Node::DontDestroyOnLoad(&node);
  state.musicGame = &node;
  state.audioSource_SoundDic.clear();
  state.audioSource_MusicDic.clear();
  LoadAudio();
  engine::Log::Debug("{0} (AudioManageObj)", node.Name());
}

void AudioMgr::EnsureHost() {
  // A node marked for destruction still exists, but new players on it would soon go with it, so it
  // counts as missing.
  const engine::Node* host = Audio().musicGame;
  if (!host || host->MarkedForDestroy()) Init();
}

void AudioMgr::LoadAudio() {
  for (const std::string& name : GetClipNames()) LoadAudio(name);
}

void AudioMgr::LoadAudio(const std::string& clipName) {
  State& state = Audio();
  if (state.audioClip.contains(clipName)) return;
  // A clip that failed to load is not recorded: play requests for it do nothing, and a later
  // LoadAudio tries again.
  if (auto clip = LoadClip(clipName)) state.audioClip.emplace(clipName, std::move(clip));
}

std::shared_ptr<const AudioClip> AudioMgr::LoadClip(const std::string& clipName) {
  // The facade's holder throws for a missing clip; the game's loader logs and answers nothing.
  try {
    return AppFace::Instance().LoadAb<AudioClip>(ABTypePath::Audio, clipName);
  } catch (const std::exception& e) {
    engine::Log::Error("{0}", e.what());
    return nullptr;
  }
}

std::vector<std::string> AudioMgr::GetClipNames() {
  std::vector<std::string> names;
  // Names repeat when several ids use one clip; LoadAudio loads such a clip once.
  for (const auto& [key, data] : TBL_Audio::Instance().GetDic()) names.push_back(data.name);
  return names;
}

bool AudioMgr::IsContainsClip(const std::string& musicName) { return Audio().audioClip.contains(musicName); }

// Finds or makes the player. Call it after EnsureHost and a successful IsContainsClip, because it
// dereferences the host and at() throws for a clip that is not loaded.
AudioSource& AudioMgr::IsContainsSound(const std::string& clipName) {
  State& state = Audio();
  return PlayerOf(state.audioSource_SoundDic, clipName, *state.musicGame, state.audioClip.at(clipName));
}

AudioSource& AudioMgr::IsContainsMusic(const std::string& clipName) {
  State& state = Audio();
  return PlayerOf(state.audioSource_MusicDic, clipName, *state.musicGame, state.audioClip.at(clipName));
}

void AudioMgr::PlayBGM(std::int32_t id) {
  const Table::TBL_AudioData* data = TBL_Audio::Instance().GetData(id);
  if (!data) return;
  State& state = Audio();
  // Remembered before the switch is checked, so PlayCurBGM can start this music once it is
  // switched on. An unknown id leaves the earlier one in place.
  state.curMusicId = id;
  if (!orMusic()) return;
  // Must come before the clip check: on the first request the clips are loaded in here.
  EnsureHost();
  if (!IsContainsClip(data->name)) return;
  AudioSource& player = IsContainsMusic(data->name);
  for (const auto& [name, other] : state.audioSource_MusicDic)
    if (name != data->name) other->Stop();
  // A fade-out still under way would pause the music it is asked to play.
  engine::tween::Kill(&player);
  player.SetLoop(data->loop);
  player.SetVolume(VolumeOf(*data));
  player.Play();
}

AudioSource* AudioMgr::PlaySound(std::int32_t id) {
  const Table::TBL_AudioData* data = TBL_Audio::Instance().GetData(id);
  if (!data || !orSound()) return nullptr;
  EnsureHost();
  if (!IsContainsClip(data->name)) return nullptr;
  AudioSource& player = IsContainsSound(data->name);
  // Set at each play, because ids that share a clip share its player and may differ in volume.
  player.SetVolume(VolumeOf(*data));
  player.Stop();
  player.Play();
  return &player;
}

AudioSource* AudioMgr::PlaySound3D(std::int32_t id, std::int32_t gap, float volumeRatio) {
  const Table::TBL_AudioData* data = TBL_Audio::Instance().GetData(id);
  if (!data || !orSound()) return nullptr;
  // A record volume of 80 with a ratio of 0.5 plays at 0.4; with a ratio of -1 it plays at 0.8.
  const float volume = volumeRatio >= 0 ? VolumeOf(*data) * volumeRatio : VolumeOf(*data);
  EnsureHost();
  if (!IsContainsClip(data->name)) return nullptr;
  State& state = Audio();
  const std::int64_t now = GetAudioNowTime();
  // The first play of a clip always passes.
  state.sound3DGapQueue_Dic.try_emplace(data->name, now - gap);
  // With a gap of 100, a first play at 5000 has just stored 4900, so 100 have passed and it goes
  // on. A second request at 5060 finds only 60 and is refused, without moving the stored time.
  if (GetGapMillise(data->name) < gap) return nullptr;
  AddSound3DGapQueue(data->name);

  const std::shared_ptr<const AudioClip>& clip = state.audioClip.at(data->name);
  engine::Node& node = engine::Node::Create(data->name, state.musicGame);
  AudioSource& player = node.AddComponent<AudioSource>();
  player.SetClip(clip);
  player.SetVolume(volume);
  player.Play();
  // The routine runs on the one-shot player itself, so it needs no entry in the state.
  player.StartRoutine(DestroyAfter(&node, clip->Length()));
  return &player;
}

// Answers 0 for a clip with no stored time, which any positive gap would refuse; PlaySound3D
// therefore stores a starting time first.
std::int64_t AudioMgr::GetGapMillise(const std::string& clipName) {
  const State& state = Audio();
  const auto it = state.sound3DGapQueue_Dic.find(clipName);
  return it == state.sound3DGapQueue_Dic.end() ? 0 : GetAudioNowTime() - it->second;
}

void AudioMgr::AddSound3DGapQueue(const std::string& clipName) { Audio().sound3DGapQueue_Dic[clipName] = GetAudioNowTime(); }

void AudioMgr::StopBGM(const std::string& musicName) {
  const State& state = Audio();
  if (const auto it = state.audioSource_MusicDic.find(musicName); it != state.audioSource_MusicDic.end())
    StopLerp(*it->second);
}

// Returns at once while the tween lowers the volume. The player is set as the tween's target so
// that PlayBGM can kill the fade by player; otherwise its end would pause music started again
// meanwhile. The volume is left at 0, and PlayBGM sets it anew.
void AudioMgr::StopLerp(AudioSource& audioSource) {
  AudioSource* player = &audioSource;
  engine::tween::To([player] { return player->Volume(); }, [player](float volume) { player->SetVolume(volume); }, 0.f,
                    kFadeOutSeconds)
      .SetTarget(player)
      .BindTo(player->GetNode())
      .OnComplete([player] { player->Pause(); });
}

void AudioMgr::StopAllMg() {
  for (const auto& [name, player] : Audio().audioSource_MusicDic) player->Pause();
}

void AudioMgr::PauseAllBGM() { StopAllMg(); }

void AudioMgr::StopAllSound() {
  for (const auto& [name, player] : Audio().audioSource_SoundDic) player->Stop();
}

// True means that an id was remembered, not that music is heard: PlayBGM still obeys the switch
// and needs the clip.
bool AudioMgr::PlayCurBGM() {
  const std::int32_t id = Audio().curMusicId;
  if (id == -1) return false;
  PlayBGM(id);
  return true;
}

std::int64_t AudioMgr::GetAudioNowTime() { return TimeUtil::ToTimeMillisecond(TimeMgr::Instance().NowTime()); }

void AudioMgr::Vibrate(std::int32_t l) {
  if (orVibrate()) AppFace::Instance().Vibrate(l);
}

}  // namespace Common
