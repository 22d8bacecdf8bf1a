#pragma once
// A sound: either decoded, 16-bit stereo samples at the mixer's rate, so that playing it copies
// nothing and converts nothing, or, for a long clip such as the music, its encoded bytes, which the
// mixer's music stream decodes as it plays (a minute of music is 10 MB decoded, a few hundred KB
// encoded). Clips are shared, immutable, and read from WAV or Ogg Vorbis, from memory (a bundle's
// entry) or from a file. Reading one needs the bytes alone (ClipDecoder), never the sound device:
// a clip reads the same before, while or after the device opens, or when it never does.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine::audio {

class AudioClip {
 public:
  static constexpr int kRate = 44100;
  static constexpr int kChannels = 2;
  // The largest sound file read.
  static constexpr std::uint64_t kMaxFileBytes = 64 << 20;

  // `samples` without a last, incomplete frame.
  AudioClip(std::string name, std::vector<std::int16_t> samples);
  // A streamed clip of `length` seconds.
  AudioClip(std::string name, std::vector<std::uint8_t> encoded, double length);

  // Clips longer than this stream; shorter ones are decoded whole.
  static constexpr double kStreamSeconds = 10;

  // A clip that cannot be read or decoded is logged and gives nothing.
  static std::shared_ptr<const AudioClip> FromMemory(std::string name, std::span<const std::uint8_t> bytes);
  // Streams the clip from `encoded` when it lasts longer than kStreamSeconds, else decodes it.
  static std::shared_ptr<const AudioClip> Open(std::string name, std::vector<std::uint8_t> encoded);
  // The clip is named after the file's name without its extension.
  static std::shared_ptr<const AudioClip> LoadFile(const std::filesystem::path& path);

  const std::string& Name() const { return name_; }
  // Interleaved left, right; none for a streamed clip.
  std::span<const std::int16_t> Samples() const { return samples_; }
  bool Streamed() const { return encoded_ != nullptr; }
  // What the mixer's music stream decodes; empty for a decoded clip.
  std::span<const std::uint8_t> Encoded() const { return encoded_ ? std::span(*encoded_) : std::span<const std::uint8_t>(); }
  std::size_t Frames() const { return Streamed() ? static_cast<std::size_t>(length_ * kRate) : samples_.size() / kChannels; }
  // Seconds.
  double Length() const { return Streamed() ? length_ : static_cast<double>(Frames()) / kRate; }

 private:
  std::string name_;
  std::vector<std::int16_t> samples_;
  std::shared_ptr<const std::vector<std::uint8_t>> encoded_;
  double length_ = 0;
};

}  // namespace engine::audio
