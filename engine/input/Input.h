#pragma once
// The primary pointer and the keyboard, as the frame sees them. Platform events (or the script)
// are queued at any time and take effect together at the start of the next frame, so that a
// press is "down this frame" for exactly one frame. Screen points are drawing pixels from the
// lower-left, y up, as the camera and the interface hit test take them.
#include "engine/core/Math.h"
#include "engine/input/Key.h"

#include <array>
#include <vector>

namespace engine {

class App;

class Input {
 public:
  explicit Input(App& app);
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  static Input& Current();

  // Queued by the platform layer or the script.
  void QueuePointerDown(Vec2 screen);
  void QueuePointerUp(Vec2 screen);
  void QueuePointerMove(Vec2 screen);
  void QueueKeyDown(Key key);

  // Applies the queue; the frame loop does this in the poll phase.
  void BeginFrame();

  bool PointerDown() const { return pointerDown_; }  // pressed this frame
  bool PointerUp() const { return pointerUp_; }      // released this frame
  bool PointerHeld() const { return pointerHeld_; }
  Vec2 PointerPosition() const { return pointer_; }
  bool KeyDown(Key key) const { return keysDown_[static_cast<std::size_t>(key)]; }

 private:
  enum class Kind { Down, Up, Move, Key };
  struct Event {
    Kind kind;
    Vec2 screen;
    Key key;
  };

  App& app_;
  int hook_ = 0;
  std::vector<Event> queue_;
  Vec2 pointer_{};
  bool pointerDown_ = false;
  bool pointerUp_ = false;
  bool pointerHeld_ = false;
  std::array<bool, static_cast<std::size_t>(Key::Count)> keysDown_{};
};

}  // namespace engine
