#pragma once
// The standard easing curves, as functions of progress t in 0..1 that map 0 to 0 and 1 to 1
// (back and elastic overshoot in between).
namespace engine::tween {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// A value tween's ease unless it sets another.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// t is clamped to 0..1, and the ends are exact, so a finished tween lands on its end value.
float EaseValue(Ease ease, float t);

}  // namespace engine::tween
