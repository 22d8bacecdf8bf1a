#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>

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
  std::vector<std::int16_t> samples(chunk->alen / sizeof(std::int16_t));
  std::memcpy(samples.data(), chunk->abuf, samples.size() * sizeof(std::int16_t));
  Mix_FreeChunk(chunk);
  return std::make_shared<const AudioClip>(std::move(name), std::move(samples));
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples)
    : name_(std::move(name)), samples_(std::move(samples)) {
  samples_.resize(Frames() * kChannels);
}

std::shared_ptr<const AudioClip> AudioClip::FromMemory(std::string name, std::span<const std::uint8_t> bytes) {
  std::string where = "\"" + name + "\"";
  return Decode(std::move(name), SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), where);
}

std::shared_ptr<const AudioClip> AudioClip::LoadFile(const std::filesystem::path& path) {
  return Decode(path.stem().string(), SDL_RWFromFile(path.c_str(), "rb"), path.string());
}

}  // namespace engine::audio
