#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace engine::audio {
namespace {

// Takes `rw` over; `where` names the clip in log lines.
std::shared_ptr<const AudioClip> Decode(std::string name, SDL_RWops* rw, const std::string& where) {
  if (!rw) {
    Log::Error("audio clip {0} cannot be read: {1}", where, SDL_GetError());
    return nullptr;
  }
  // Clips decode to the mixer's format, so the device opens first (at the first clip, not the first
  // sound: a clip read ahead would otherwise fail, and then never play).
  if (AudioSystem* system = AudioSystem::Find()) system->IsOpen();
  if (Mix_QuerySpec(nullptr, nullptr, nullptr) == 0) {
    SDL_RWclose(rw);
    Log::Error("audio clip {0} cannot be decoded: no audio device is open", where);
    return nullptr;
  }
  Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
  if (!chunk) {
    Log::Error("audio clip {0} cannot be decoded: {1}", where, Mix_GetError());
    return nullptr;
  }
  // The clip keeps the decoder's buffer rather than a copy: the music alone is 6 MB of samples.
  std::shared_ptr<const void> owner(chunk, Mix_FreeChunk);
  const std::span<const std::int16_t> samples(reinterpret_cast<const std::int16_t*>(chunk->abuf),
                                              chunk->alen / sizeof(std::int16_t));
  return std::make_shared<const AudioClip>(std::move(name), std::move(owner), samples);
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples) : name_(std::move(name)) {
  auto held = std::make_shared<const std::vector<std::int16_t>>(std::move(samples));
  samples_ = WholeFrames(*held);
  owner_ = std::move(held);
}

AudioClip::AudioClip(std::string name, std::shared_ptr<const void> owner, std::span<const std::int16_t> samples)
    : name_(std::move(name)), owner_(std::move(owner)), samples_(WholeFrames(samples)) {}

AudioClip::AudioClip(std::string name, std::vector<std::uint8_t> encoded, double length)
    : name_(std::move(name)),
      encoded_(std::make_shared<const std::vector<std::uint8_t>>(std::move(encoded))),
      length_(length) {}

std::span<const std::int16_t> AudioClip::WholeFrames(std::span<const std::int16_t> samples) {
  return samples.first(samples.size() / kChannels * kChannels);
}

std::shared_ptr<const AudioClip> AudioClip::FromMemory(std::string name, std::span<const std::uint8_t> bytes) {
  std::string where = "\"" + name + "\"";
  return Decode(std::move(name), SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), where);
}

std::shared_ptr<const AudioClip> AudioClip::Open(std::string name, std::vector<std::uint8_t> encoded) {
  // The stream's length, read from its headers (an Ogg's last page) without decoding it; the mixer
  // must be open for it, as for decoding, which logs when it is not.
  if (AudioSystem* system = AudioSystem::Find()) system->IsOpen();
  double length = -1;
  if (Mix_QuerySpec(nullptr, nullptr, nullptr) != 0) {
    if (Mix_Music* music = Mix_LoadMUS_RW(SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size())), 1)) {
      length = Mix_MusicDuration(music);
      Mix_FreeMusic(music);
    }
  }
  if (length <= kStreamSeconds) return FromMemory(std::move(name), encoded);
  return std::make_shared<const AudioClip>(std::move(name), std::move(encoded), length);
}

std::shared_ptr<const AudioClip> AudioClip::LoadFile(const std::filesystem::path& path) {
  return Decode(path.stem().string(), SDL_RWFromFile(path.c_str(), "rb"), path.string());
}

}  // namespace engine::audio
