#pragma once
// A handle to one value tween or sequence; see TweenHandle for the setup chain.
#include "engine/tween/TweenHandle.h"

namespace engine::tween {

class Tween : public TweenHandle<Tween> {
 public:
  using TweenHandle::TweenHandle;
};

}  // namespace engine::tween
