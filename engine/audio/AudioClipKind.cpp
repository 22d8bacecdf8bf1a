/*
 * Reads a sound clip from an entry source, trying the .ogg entry before the .wav.
 */
#include "engine/audio/AudioClipKind.h"

namespace engine::resources {
namespace {

std::shared_ptr<void> LoadClip(const EntrySource& source, const std::string& name) {
  for (const char* extension : {".ogg", ".wav"}) {
    // The first entry found decides: if its bytes don't decode, the result is null and .wav is not
    // tried after .ogg.
    if (std::optional<Bytes> bytes = source.Read(name + extension)) {
      const std::size_t slash = name.rfind('/');
      auto clip = audio::AudioClip::Open(slash == std::string::npos ? name : name.substr(slash + 1), std::move(*bytes));
      return std::const_pointer_cast<audio::AudioClip>(clip);
    }
  }
  return nullptr;
}

}  // namespace

template <>
const ResourceKind& ResourceKindOf<audio::AudioClip>() {
  static const ResourceKind kind{"sound clip", &LoadClip};
  return kind;
}

}  // namespace engine::resources
