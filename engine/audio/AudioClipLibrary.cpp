/*
 * Finds clips by name in one folder and remembers each answer, so that later requests for a name
 * don't touch the disk.
 */
#include "engine/audio/AudioClipLibrary.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/scene/Assets.h"

namespace engine::audio {

std::shared_ptr<const AudioClip> AudioClipLibrary::Get(const std::string& name) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  std::shared_ptr<const AudioClip> clip;
  const std::filesystem::path ogg = folder_ / (name + ".ogg");
  const std::filesystem::path wav = folder_ / (name + ".wav");
  std::error_code ec;
  if (std::filesystem::exists(ogg, ec))
    clip = AudioClip::LoadFile(ogg);
  else if (std::filesystem::exists(wav, ec))
    clip = AudioClip::LoadFile(wav);
  else
    Log::Error("audio clip \"{0}\" not found: neither {1} nor {2} exists", name, ogg.string(), wav.string());
  // A null is stored too, so a failed name is neither tried nor logged again, even if its file
  // appears later.
  clips_[name] = clip;
  return clip;
}

void AudioClipLibrary::ResolveThrough(Assets& assets) {
  // The resolver captures `this`, so the library must outlive its use by `assets`.
  assets.SetResolver<AudioClip>([this](const std::string& name) { return Get(name); });
}

}  // namespace engine::audio
