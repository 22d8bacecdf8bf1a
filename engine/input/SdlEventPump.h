#pragma once
// Turns the window's events into input: the left mouse button (or a touch, through SDL's mouse
// emulation) as the primary pointer, key presses, and the request to close. Window pixels become
// the engine's screen points (drawing pixels from the lower-left).
#include <chrono>

namespace engine {

class Input;

class SdlEventPump {
 public:
  // Drains the event queue; false once the window asked to close.
  static bool Poll(Input& input);
  // Sleeps until `deadline`, or until an event other than pointer motion waits (a press, a key,
  // the window), taking in the motion that arrives meanwhile; false once the window asked to close.
  static bool WaitUntil(Input& input, std::chrono::steady_clock::time_point deadline);
};

}  // namespace engine
