#pragma once
// Decodes a sound file's bytes (WAV, or Ogg Vorbis) into the one format the mixer plays: 16-bit
// stereo at AudioClip::kRate, interleaved. It needs nothing but the bytes (no open device, no
// mixer state), so a clip decodes the same before, while and after the sound device opens, or
// when it never does, on any thread.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine::audio {

class ClipDecoder {
 public:
  // Longer clips are refused: the music is 36 s, and ten minutes of samples is 100 MB.
  static constexpr double kMaxSeconds = 600;

  // The samples, or nothing with the reason in `error`.
  static std::optional<std::vector<std::int16_t>> Decode(std::span<const std::uint8_t> bytes, std::string& error);
  // How long a clip lasts: an Ogg Vorbis stream's from its headers and last page, without
  // decoding it; a WAV file's from its samples. Nothing for a file that does not say.
  static std::optional<double> Seconds(std::span<const std::uint8_t> bytes);
};

}  // namespace engine::audio
