#pragma once
// Clips by asset name for editor data: "<folder>/<name>.ogg", else "<folder>/<name>.wav", decoded
// once. A name that cannot be loaded is logged once and answered with nothing.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace engine {
class Assets;
}

namespace engine::audio {

class AudioClip;

class AudioClipLibrary {
 public:
  explicit AudioClipLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // Plugs clips into `assets`.
  void ResolveThrough(Assets& assets);

  std::shared_ptr<const AudioClip> Get(const std::string& name);

 private:
  std::filesystem::path folder_;
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
};

}  // namespace engine::audio
