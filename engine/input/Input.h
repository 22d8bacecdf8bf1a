#pragma once
// The primary pointer, the mouse wheel, the keyboard and typed text, as the frame sees them.
// Platform events (or the script) are queued at any time and take effect together at the start of
// the next frame, so that a press is "down this frame" for exactly one frame. Screen points are
// drawing pixels from the lower-left, y up, as the camera and the interface hit test take them.
#include "engine/core/Math.h"
#include "engine/input/Key.h"

#include <array>
#include <string>
#include <string_view>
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
  // Wheel steps: positive away from the user (the page moves down, as scrolling up shows).
  void QueueWheel(float steps);
  // UTF-8 text typed (an input method may deliver several characters at once).
  void QueueText(std::string_view utf8);

  // Applies the queue; the frame loop does this in the poll phase.
  void BeginFrame();

  bool PointerDown() const { return pointerDown_; }  // pressed this frame
  bool PointerUp() const { return pointerUp_; }      // released this frame
  bool PointerHeld() const { return pointerHeld_; }
  Vec2 PointerPosition() const { return pointer_; }
  // Where the pointer went down and up this frame (a frame may hold a release and the next press).
  Vec2 PressPosition() const { return pressAt_; }
  Vec2 ReleasePosition() const { return releaseAt_; }
  bool KeyDown(Key key) const { return keysDown_[static_cast<std::size_t>(key)]; }
  // This frame's key presses and typed text are taken by what sits over everything (a host's ad):
  // nothing that reads them after the call sees them.
  void TakeKeys();
  float WheelSteps() const { return wheel_; }       // this frame
  const std::string& TextTyped() const { return text_; }  // this frame, in order

  // Whether something wants typed text (a focused input field): the platform shows its keyboard
  // or input method while it is set.
  void SetTextInputWanted(bool wanted) { textWanted_ = wanted; }
  bool TextInputWanted() const { return textWanted_; }

 private:
  enum class Kind { Down, Up, Move, Key, Wheel, Text };
  struct Event {
    Kind kind;
    Vec2 screen;
    Key key;
    float steps = 0;
    std::string text;
  };

  App& app_;
  int hook_ = 0;
  std::vector<Event> queue_;
  Vec2 pointer_{};
  Vec2 pressAt_{};
  Vec2 releaseAt_{};
  bool pointerDown_ = false;
  bool pointerUp_ = false;
  bool pointerHeld_ = false;
  float wheel_ = 0;
  std::string text_;
  bool textWanted_ = false;
  std::array<bool, static_cast<std::size_t>(Key::Count)> keysDown_{};
};

}  // namespace engine
