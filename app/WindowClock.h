#pragma once
// One frame of the windowed game: a sleep until the frame is due (the first at once) that a tap, a
// key or the window cuts short, then events and the real time since the last frame. Frames that
// show nothing new are not drawn, so a still board costs next to nothing between its frames.
#include <chrono>

namespace engine {
class Engine;
}

class WindowClock {
 public:
  // False once the window asked to close.
  bool Frame(engine::Engine& engine);

 private:
  std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point due_ = last_;
};
