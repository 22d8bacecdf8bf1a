#pragma once
// Starting and killing tweens. A tween starts at once: it begins stepping on the frame loop's
// next tween phase, reading its start value when its delay is over; its default ease is
// quadratic ease-out. Node forms (move, scale) are in NodeTweens.h.
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace engine::tween {

Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
Tween To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end, float duration);
// An empty sequence, running: fill it in the same frame.
Sequence NewSequence();

// Kills every tween whose target (or bound node) is `target`; with `complete`, each first jumps
// to its end and runs its completion.
void Kill(const void* target, bool complete = false);

}  // namespace engine::tween
