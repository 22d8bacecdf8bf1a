/*
 * Builds a whole WAV file in memory, a 44-byte header and then 16-bit samples with the same tone
 * in each channel; numbers go out low byte first, as RIFF asks.
 */
#pragma once
// The bytes of a 16-bit PCM WAV file holding a quiet 440 Hz tone, for clips made in tests.
#include <cmath>
#include <cstdint>
#include <vector>

namespace testsupport {

inline std::vector<std::uint8_t> Wav(int rate, int channels, int frames) {
  std::vector<std::uint8_t> out;
  auto put = [&out](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  };
  auto tag = [&out](const char* four) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(four[i]));
  };
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(frames * channels * 2);
  tag("RIFF");
  // The RIFF size counts what follows it: 4 for WAVE, 24 for the fmt chunk and 8 for the data
  // chunk's header, 36 in all, plus the samples.
  put(36 + dataBytes, 4);
  tag("WAVE");
  tag("fmt ");
  put(16, 4);
  put(1, 2);
  put(static_cast<std::uint32_t>(channels), 2);
  put(static_cast<std::uint32_t>(rate), 4);
  put(static_cast<std::uint32_t>(rate * channels * 2), 4);
  put(static_cast<std::uint32_t>(channels * 2), 2);
  put(16, 2);
  tag("data");
  put(dataBytes, 4);
  for (int f = 0; f < frames; ++f)
    for (int c = 0; c < channels; ++c)
      put(static_cast<std::uint16_t>(static_cast<std::int16_t>(3000 * std::sin(f * 2 * M_PI * 440 / rate))), 2);
  return out;
}

}  // namespace testsupport
