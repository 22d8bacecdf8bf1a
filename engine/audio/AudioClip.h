#pragma once
// A decoded sound: 16-bit stereo samples at the mixer's rate, so that playing it copies nothing
// and converts nothing. Clips are shared, immutable, and decoded from WAV or Ogg Vorbis, from
// memory (a bundle's entry) or from a file, by ClipDecoder: from the bytes alone, whether the
// sound device is open or not.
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

  // A clip that cannot be read or decoded is logged and gives nothing.
  static std::shared_ptr<const AudioClip> FromMemory(std::string name, std::span<const std::uint8_t> bytes);
  // The clip is named after the file's name without its extension.
  static std::shared_ptr<const AudioClip> LoadFile(const std::filesystem::path& path);

  const std::string& Name() const { return name_; }
  // Interleaved left, right.
  std::span<const std::int16_t> Samples() const { return samples_; }
  std::size_t Frames() const { return samples_.size() / kChannels; }
  // Seconds.
  double Length() const { return static_cast<double>(Frames()) / kRate; }

 private:
  std::string name_;
  std::vector<std::int16_t> samples_;
};

}  // namespace engine::audio
