#pragma once
// What a script command can do while a script runs: step frames, feed the pointer and keys, dump
// the state, take a screenshot, quit. Screen points here are the engine's (pixels from the
// lower-left, y up); the built-in commands turn the script's top-left pixels into them.
#include "engine/core/Math.h"
#include "engine/input/Key.h"

#include <filesystem>
#include <string>

namespace engine {

class App;

class ScriptContext {
 public:
  virtual ~ScriptContext() = default;

  // The App whose services (Input, RenderSystem, ...) the script drives.
  virtual App& GetApp() = 0;
  virtual void Frames(int count) = 0;
  // The screen in pixels (the renderer's target).
  virtual Vec2 ScreenSize() const = 0;
  virtual void Dump() = 0;
  // False with the reason in `error`.
  virtual bool Screenshot(const std::filesystem::path& path, std::string& error) = 0;
  virtual void Quit() = 0;
  virtual bool QuitRequested() const = 0;

  void Press(Vec2 screen);
  void Release(Vec2 screen);
  // Press, one frame, release (the release is seen by the next frame).
  void Tap(Vec2 screen);
  void PressKey(Key key);
  // A new window or offscreen screen size in pixels; throws ScriptError when it cannot be had.
  void Resize(int width, int height);
  // Steps frames until `seconds` of unscaled time have passed.
  void Wait(double seconds);
  // A script's top-left pixel as an engine screen point.
  Vec2 FromTopLeft(Vec2 pixel) const;
};

}  // namespace engine
