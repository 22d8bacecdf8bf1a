/*
 * Checks the easing functions against a table that holds the expected value of each curve at one
 * half. The table drives two of the tests, which loop over it and name the failing curve through
 * the trace. The third test feeds progress from outside 0 to 1.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

using engine::tween::Ease;
using engine::tween::EaseValue;

namespace {

struct EaseCase {
  Ease ease;
  const char* name;
  // The In and Out values of a family add up to one, for example -0.0876975 + 1.0876975 for Back,
  // so values below 0 and above 1 are expected here.
  float half;  // value at t = 0.5
};

// Values at one half from the closed forms of each curve.
const EaseCase kCases[] = {
    {Ease::Linear, "Linear", 0.5f},
    {Ease::InSine, "InSine", 0.2928932f},     {Ease::OutSine, "OutSine", 0.7071068f},
    {Ease::InOutSine, "InOutSine", 0.5f},     {Ease::InQuad, "InQuad", 0.25f},
    {Ease::OutQuad, "OutQuad", 0.75f},        {Ease::InOutQuad, "InOutQuad", 0.5f},
    {Ease::InCubic, "InCubic", 0.125f},       {Ease::OutCubic, "OutCubic", 0.875f},
    {Ease::InOutCubic, "InOutCubic", 0.5f},   {Ease::InQuart, "InQuart", 0.0625f},
    {Ease::OutQuart, "OutQuart", 0.9375f},    {Ease::InOutQuart, "InOutQuart", 0.5f},
    {Ease::InQuint, "InQuint", 0.03125f},     {Ease::OutQuint, "OutQuint", 0.96875f},
    {Ease::InOutQuint, "InOutQuint", 0.5f},   {Ease::InExpo, "InExpo", 0.03125f},
    {Ease::OutExpo, "OutExpo", 0.96875f},     {Ease::InOutExpo, "InOutExpo", 0.5f},
    {Ease::InCirc, "InCirc", 0.1339746f},     {Ease::OutCirc, "OutCirc", 0.8660254f},
    {Ease::InOutCirc, "InOutCirc", 0.5f},     {Ease::InBack, "InBack", -0.0876975f},
    {Ease::OutBack, "OutBack", 1.0876975f},   {Ease::InOutBack, "InOutBack", 0.5f},
    {Ease::InElastic, "InElastic", -0.015625f}, {Ease::OutElastic, "OutElastic", 1.015625f},
    {Ease::InOutElastic, "InOutElastic", 0.5f}, {Ease::InBounce, "InBounce", 0.234375f},
    {Ease::OutBounce, "OutBounce", 0.765625f}, {Ease::InOutBounce, "InOutBounce", 0.5f},
};

TEST(EaseTest, EveryCurveStartsAtZeroPassesItsHalfValueAndEndsAtOne) {
  for (const EaseCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // The ends are compared exactly, so a tween lands on its target without rounding. The plain
    // formula for InExpo, 2^(10(t - 1)), would give about 0.001 at zero.
    EXPECT_EQ(EaseValue(c.ease, 0), 0.f);
    EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.half, 1e-5f);
    EXPECT_EQ(EaseValue(c.ease, 1), 1.f);
  }
}

TEST(EaseTest, ProgressOutsideTheRangeIsClamped) {
  // Back and Elastic leave the 0 to 1 range on their way, so the clamp has to act on the progress
  // and not on the result.
  EXPECT_EQ(EaseValue(Ease::OutBack, -2), 0.f);
  EXPECT_EQ(EaseValue(Ease::InElastic, 3), 1.f);
}

TEST(EaseTest, InOutFormsAreContinuousAtTheMiddle) {
  for (const EaseCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // Circ is vertical at the middle, so a tiny step still moves it by 0.02.
    EXPECT_NEAR(EaseValue(c.ease, 0.4999f), EaseValue(c.ease, 0.5001f), 0.03f);
  }
}

}  // namespace
