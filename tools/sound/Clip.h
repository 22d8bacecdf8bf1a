#pragma once
// A clip being made: interleaved samples of one or two channels at kRate, in -1..1.
#include <cstddef>
#include <string>
#include <vector>

namespace Sound {

struct Clip {
  std::string name;
  int channels = 1;
  bool loop = false;  // it is played looping: its end must run on into its start
  std::vector<float> samples;

  std::size_t Frames() const { return samples.size() / static_cast<std::size_t>(channels); }
};

// An empty clip of `seconds`.
Clip Silence(std::string name, int channels, double seconds);

}  // namespace Sound
