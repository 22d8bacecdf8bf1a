#include "engine/input/Input.h"

#include "engine/core/App.h"

namespace engine {

Input::Input(App& app) : app_(app) {
  hook_ = app_.Loop().AddHook(FramePhase::Poll, [this] { BeginFrame(); });
}

Input::~Input() { app_.Loop().RemoveHook(hook_); }

Input& Input::Current() { return App::Current().Service<Input>(); }

void Input::QueuePointerDown(Vec2 screen) { queue_.push_back({Kind::Down, screen, Key::Count}); }
void Input::QueuePointerUp(Vec2 screen) { queue_.push_back({Kind::Up, screen, Key::Count}); }
void Input::QueuePointerMove(Vec2 screen) { queue_.push_back({Kind::Move, screen, Key::Count}); }
void Input::QueueKeyDown(Key key) { queue_.push_back({Kind::Key, {}, key}); }

void Input::BeginFrame() {
  pointerDown_ = pointerUp_ = false;
  keysDown_.fill(false);
  for (const Event& e : queue_) {
    switch (e.kind) {
      case Kind::Down:
        pointer_ = e.screen;
        pointerDown_ = pointerHeld_ = true;
        break;
      case Kind::Up:
        pointer_ = e.screen;
        pointerUp_ = true;
        pointerHeld_ = false;
        break;
      case Kind::Move:
        pointer_ = e.screen;
        break;
      case Kind::Key:
        keysDown_[static_cast<std::size_t>(e.key)] = true;
        break;
    }
  }
  queue_.clear();
}

}  // namespace engine
