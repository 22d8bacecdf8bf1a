/*
 * Moves the rendered content sideways along a fading sine, one step per frame while time is left.
 */
#include "host/desktop/WindowShake.h"

#include "engine/core/App.h"
#include "engine/render/RenderSystem.h"

#include <cmath>
#include <numbers>

namespace host {

WindowShake::WindowShake(engine::App& app) : app_(app) {
  hook_ = app_.Loop().AddHook(engine::FramePhase::Update, [this] { Step(); });
}

// The hook's function holds a pointer to this object, so it must not outlive it.
WindowShake::~WindowShake() { app_.Loop().RemoveHook(hook_); }

void WindowShake::Start(double seconds) {
  length_ = seconds;
  left_ = seconds;
}

void WindowShake::Step() {
  if (left_ <= 0) return;
  left_ -= app_.GetTime().UnscaledDeltaTime();
  if (left_ <= 0) {
    // The last swing may have ended off centre, so the content is put back.
    Offset(0);
    return;
  }
  const double t = length_ - left_;
  // At 0.01 s into a 0.4 s shake this is 10 * 0.975 * sin(pi / 2) = 9.75, which Offset rounds to
  // 10.
  Offset(static_cast<float>(kAmplitude * (left_ / length_) * std::sin(2 * std::numbers::pi * kFrequency * t)));
}

void WindowShake::Offset(float x) const {
  if (auto* render = app_.FindService<engine::render::RenderSystem>()) render->SetContentOffset({std::round(x), 0});
}

}  // namespace host
