/*
 * Gathers input events in a queue and turns them into per-frame state when the loop's poll phase
 * runs the hook set in the constructor. Each run clears what lasts one frame and replays the queue
 * in order, while the pointer's position and held flag carry over.
 */
#include "engine/input/Input.h"

#include "engine/core/App.h"

namespace engine {

Input::Input(App& app) : app_(app) {
  hook_ = app_.Loop().AddHook(FramePhase::Poll, [this] { BeginFrame(); });
}

Input::~Input() { app_.Loop().RemoveHook(hook_); }

Input& Input::Current() { return App::Current().Service<Input>(); }

void Input::QueuePointerDown(Vec2 screen) { queue_.push_back({Kind::Down, screen, Key::Count, 0, {}}); }
void Input::QueuePointerUp(Vec2 screen) { queue_.push_back({Kind::Up, screen, Key::Count, 0, {}}); }
void Input::QueuePointerMove(Vec2 screen) { queue_.push_back({Kind::Move, screen, Key::Count, 0, {}}); }
void Input::QueueKeyDown(Key key) { queue_.push_back({Kind::Key, {}, key, 0, {}}); }
void Input::QueueWheel(float steps) { queue_.push_back({Kind::Wheel, {}, Key::Count, steps, {}}); }
void Input::QueueText(std::string_view utf8) { queue_.push_back({Kind::Text, {}, Key::Count, 0, std::string(utf8)}); }

// Clears only what is already applied; events still in the queue show up at the next BeginFrame.
void Input::TakeKeys() {
  keysDown_.fill(false);
  text_.clear();
}

void Input::BeginFrame() {
  pointerDown_ = pointerUp_ = false;
  wheel_ = 0;
  text_.clear();
  keysDown_.fill(false);
  for (const Event& e : queue_) {
    switch (e.kind) {
      case Kind::Down:
        pointer_ = pressAt_ = e.screen;
        pointerDown_ = pointerHeld_ = true;
        break;
      case Kind::Up:
        pointer_ = releaseAt_ = e.screen;
        pointerUp_ = true;
        pointerHeld_ = false;
        break;
      case Kind::Move:
        pointer_ = e.screen;
        break;
      case Kind::Key:
        // The array has Key::Count entries, so Key::Count itself, the filler in other kinds of
        // event, must not be queued as a key.
        keysDown_[static_cast<std::size_t>(e.key)] = true;
        break;
      case Kind::Wheel:
        wheel_ += e.steps;
        break;
      case Kind::Text:
        text_ += e.text;
        break;
    }
  }
  queue_.clear();
}

}  // namespace engine
