/*
 * Registers four dump keys as functions, so the switches and the clip list are read when a dump is
 * made, not when the keys are added.
 */
#include "game/mgr/AudioScript.h"

#include "engine/audio/AudioSystem.h"
#include "engine/script/ScriptRegistry.h"
#include "packages/common/audio/AudioMgr.h"

namespace Game {

void AddAudioScript(engine::ScriptRegistry& registry) {
  using Json = nlohmann::ordered_json;
  using Common::AudioMgr;
  registry.AddDump("music", [] { return Json(AudioMgr::orMusic()); });
  registry.AddDump("sound", [] { return Json(AudioMgr::orSound()); });
  registry.AddDump("vibrate", [] { return Json(AudioMgr::orVibrate()); });
  registry.AddDump("playing", [] {
    Json names = Json::array();
    // Without an audio system the key still yields an empty array, so a reader finds a list in
    // either case.
    if (const engine::audio::AudioSystem* audio = engine::audio::AudioSystem::Find())
      for (const auto& playing : audio->NowPlaying()) names.push_back(playing.clip);
    return names;
  });
}

}  // namespace Game
