/*
 * Runs one windowed frame: wait, poll events, step the engine, then set the next due time from the
 * target rate.
 */
#include "WindowClock.h"

#include "engine/boot/Engine.h"
#include "engine/input/SdlEventPump.h"

#include <algorithm>

bool WindowClock::Frame(engine::Engine& engine) {
  using namespace std::chrono;
  if (!engine::SdlEventPump::WaitUntil(engine.GetInput(), due_)) return false;
  if (!engine::SdlEventPump::Poll(engine.GetInput())) return false;
  const auto now = steady_clock::now();
  // A stall of 2 s advances the game by only 0.1 s.
  const double delta = std::min(duration<double>(now - last_).count(), 0.1);
  last_ = now;
  engine.Frame(delta);
  const int fps = engine.GetApp().GetTime().TargetFrameRate();
  due_ = now + duration_cast<steady_clock::duration>(duration<double>(1.0 / (fps > 0 ? fps : 60)));
  return true;
}
