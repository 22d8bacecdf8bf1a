/*
 * Builds clips from encoded sound bytes and settles whether a clip holds decoded samples or keeps
 * its encoded bytes. FromMemory and LoadFile go straight to Decode, so they give decoded samples
 * however long the sound is. Only Open measures the length first and may keep the bytes for
 * streaming.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/ClipDecoder.h"
#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"

namespace engine::audio {
namespace {

// `where` names the clip in log lines.
std::shared_ptr<const AudioClip> Decode(std::string name, std::span<const std::uint8_t> bytes, const std::string& where) {
  std::string error;
  std::optional<std::vector<std::int16_t>> samples = ClipDecoder::Decode(bytes, error);
  if (!samples) {
    Log::Error("audio clip {0} cannot be decoded: {1}", where, error);
    return nullptr;
  }
  return std::make_shared<const AudioClip>(std::move(name), std::move(*samples));
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples)
    : name_(std::move(name)), samples_(std::move(samples)) {
  // Integer division rounds down to whole frames: 5 samples become 5 / 2 * 2 = 4, so left and
  // right stay paired to the end.
  samples_.resize(samples_.size() / kChannels * kChannels);
}

AudioClip::AudioClip(std::string name, std::vector<std::uint8_t> encoded, double length)
    : name_(std::move(name)),
      encoded_(std::make_shared<const std::vector<std::uint8_t>>(std::move(encoded))),
      length_(length) {}

std::shared_ptr<const AudioClip> AudioClip::FromMemory(std::string name, std::span<const std::uint8_t> bytes) {
  // Built before `name` is moved from on the next line, since the log line still needs it.
  const std::string where = "\"" + name + "\"";
  return Decode(std::move(name), bytes, where);
}

std::shared_ptr<const AudioClip> AudioClip::Open(std::string name, std::vector<std::uint8_t> encoded) {
  // The stream's length, from its headers (an Ogg's last page) without decoding it.
  const std::optional<double> length = ClipDecoder::Seconds(encoded);
  // A clip of exactly 10 s is still decoded. One whose length can't be told goes the same way, so
  // that a decoding failure is logged there.
  if (!length || *length <= kStreamSeconds) return FromMemory(std::move(name), encoded);
  return std::make_shared<const AudioClip>(std::move(name), std::move(encoded), *length);
}

std::shared_ptr<const AudioClip> AudioClip::LoadFile(const std::filesystem::path& path) {
  std::string error;
  const std::optional<std::string> bytes = RegularFile::Read(path, kMaxFileBytes, error);
  if (!bytes) {
    Log::Error("audio clip {0} cannot be read: it {1}", path.string(), error);
    return nullptr;
  }
  return Decode(path.stem().string(), {reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()},
                path.string());
}

}  // namespace engine::audio
