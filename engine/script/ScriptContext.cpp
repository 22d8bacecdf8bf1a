/*
 * Builds the input, resize and waiting steps of a script from the App's services and the virtual
 * Frames, so whoever implements the context supplies only the basics.
 */
#include "engine/script/ScriptContext.h"

#include "engine/core/App.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/script/ScriptArgs.h"

namespace engine {

void ScriptContext::Press(Vec2 screen) { GetApp().Service<Input>().QueuePointerDown(screen); }

void ScriptContext::Release(Vec2 screen) { GetApp().Service<Input>().QueuePointerUp(screen); }

void ScriptContext::Tap(Vec2 screen) {
  Press(screen);
  // The frame between them keeps press and release from falling into the same frame.
  Frames(1);
  Release(screen);
}

void ScriptContext::PressKey(Key key) { GetApp().Service<Input>().QueueKeyDown(key); }

void ScriptContext::Resize(int width, int height) {
  std::string error;
  if (!GetApp().Service<render::RenderSystem>().SetScreenSize(width, height, error))
    throw ScriptError("cannot resize the screen to " + std::to_string(width) + "x" + std::to_string(height) + ": " + error);
}

void ScriptContext::Wait(double seconds) {
  const Time& time = GetApp().GetTime();
  // The small allowance absorbs rounding: ten steps of 0.1 add up in doubles to just under 1, and
  // a wait of 1 would otherwise take an eleventh.
  const double until = time.UnscaledTime() + seconds - 1e-9;
  while (time.UnscaledTime() < until && !QuitRequested()) Frames(1);
}

// On a screen 600 pixels high, a y of 20 from the top becomes 580 from the bottom.
Vec2 ScriptContext::FromTopLeft(Vec2 pixel) const { return {pixel.x, ScreenSize().y - pixel.y}; }

}  // namespace engine
