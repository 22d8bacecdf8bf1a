/*
 * Tests sequences, which place tweens on one shared timeline by appending, joining, inserting and
 * nesting them. Each step writes a float and adds its letter to a log on completion, so the values
 * show where the timeline stands and the log shows the order in which steps ended. Frame times are
 * picked to stop in the middle of a step.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/App.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;
using namespace engine::tween;

namespace {

class SequenceTest : public ::testing::Test {
 protected:
  App app;
  float a = 0, b = 0;
  std::string log;
  void Frame(double dt) { app.Loop().Step(dt); }
  // Captures the variable by reference, so it must outlive any frame that still steps the tween.
  // The linear ease makes the expected values plain fractions of the duration.
  Tween Linear(float& v, float end, float duration, char tag) {
    return To([&v] { return v; }, [&v](float x) { v = x; }, end, duration)
        .SetEase(Ease::Linear)
        .OnComplete([this, tag] { log += tag; });
  }
};

TEST_F(SequenceTest, LeftoverTimeOfOneStepCarriesIntoTheNext) {
  Sequence s = NewSequence().Append(Linear(a, 1, 0.1f, 'a')).Append(Linear(a, 3, 0.1f, 'b'));
  s.OnComplete([this] { log += 's'; });
  Frame(0.15);  // 0.1 s finish the first step, 0.05 s go into the second
  EXPECT_NEAR(a, 2.f, 1e-4f);
  EXPECT_EQ(log, "a");
  Frame(0.15);
  EXPECT_EQ(a, 3.f);
  // The sequence's own completion comes after that of its last step.
  EXPECT_EQ(log, "abs");
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, JoinRunsWithTheLastAppendedAndInsertAtItsTime) {
  float c = 0;
  NewSequence()
      .Append(Linear(a, 1, 0.2f, 'a'))
      .Join(Linear(b, 1, 0.4f, 'b'))
      .Insert(0.5f, Linear(c, 1, 0.1f, 'c'));
  // The first step is at 0.1 / 0.2 and the joined one at 0.1 / 0.4, since both started at zero.
  Frame(0.1);
  EXPECT_NEAR(a, 0.5f, 1e-4f);
  EXPECT_NEAR(b, 0.25f, 1e-4f);
  EXPECT_EQ(c, 0.f);
  // Now at 0.55 s: the timeline has crossed the empty stretch from 0.4 to 0.5 s, and the inserted
  // step is at 0.05 / 0.1.
  Frame(0.45);
  EXPECT_EQ(a, 1.f);
  EXPECT_EQ(b, 1.f);
  EXPECT_NEAR(c, 0.5f, 1e-4f);
  EXPECT_EQ(log, "ab");
}

TEST_F(SequenceTest, EaseAppliesToTheWholeSequence) {
  // Two linear halves under an ease-out: at half the time, three quarters of the way through.
  Sequence s = NewSequence().Append(Linear(a, 1, 0.5f, 'a')).Append(Linear(b, 1, 0.5f, 'b'));
  // The ease bends the time of the whole timeline: 0.5 s becomes 0.75 s, which ends the first step
  // and puts the second at 0.25 / 0.5.
  s.SetEase(Ease::OutQuad);
  Frame(0.5);
  EXPECT_EQ(a, 1.f);
  EXPECT_NEAR(b, 0.5f, 1e-4f);
}

TEST_F(SequenceTest, StepsReadTheirStartWhenTheyBegin) {
  // Had the second step read its start when it was built, it would run from 0 to 7 and show 3.5
  // instead of 6.
  NewSequence().Append(Linear(a, 5, 0.1f, 'a')).Append(Linear(a, 7, 0.1f, 'b'));
  Frame(0.15);
  EXPECT_NEAR(a, 6.f, 1e-4f) << "the second step starts from the first one's end";
}

TEST_F(SequenceTest, DelaysAndIntervalsTakeTheirPlaceOnTheTimeline) {
  Sequence s = NewSequence()
                   .Append(Linear(a, 1, 0.1f, 'a').SetDelay(0.1f))
                   .AppendInterval(0.2f)
                   .Append(Linear(b, 1, 0.1f, 'b'));
  // The step's delay counts as part of its length: 0.1 + 0.1 + 0.2 + 0.1.
  EXPECT_NEAR(s.Duration(), 0.5, 1e-6);
  Frame(0.05);
  EXPECT_EQ(a, 0.f);
  Frame(0.3);
  EXPECT_EQ(a, 1.f);
  EXPECT_EQ(b, 0.f);
  Frame(0.1);
  EXPECT_NEAR(b, 0.5f, 1e-4f);
}

TEST_F(SequenceTest, KillWithCompleteFinishesEveryStepInOrder) {
  Sequence s = NewSequence().Append(Linear(a, 1, 1, 'a')).Append(Linear(b, 2, 1, 'b'));
  s.OnComplete([this] { log += 's'; });
  Frame(0.5);
  // The second step has not begun at this point, yet it still reaches its end value and reports
  // its completion before the sequence does.
  s.Kill(true);
  EXPECT_EQ(a, 1.f);
  EXPECT_EQ(b, 2.f);
  EXPECT_EQ(log, "abs");
}

TEST_F(SequenceTest, KillWithoutCompleteStopsEveryStep) {
  Sequence s = NewSequence().Append(Linear(a, 1, 1, 'a')).Append(Linear(b, 2, 1, 'b'));
  Frame(0.5);
  s.Kill();
  Frame(5);
  EXPECT_NEAR(a, 0.5f, 1e-4f);
  EXPECT_EQ(b, 0.f);
  EXPECT_EQ(log, "");
}

TEST_F(SequenceTest, KillByTargetReachesAStepAndTheSequenceGoesOn) {
  int key = 0;
  // Only the address of the key matters, as a tag to kill by. The joined step has none and must
  // run to its end.
  NewSequence().Append(Linear(a, 1, 1, 'a').SetTarget(&key)).Join(Linear(b, 1, 1, 'b'));
  Frame(0.5);
  Kill(&key);
  Frame(0.5);
  EXPECT_NEAR(a, 0.5f, 1e-4f);
  EXPECT_EQ(b, 1.f);
  EXPECT_EQ(log, "b");
}

TEST_F(SequenceTest, SequencesNest) {
  Sequence inner = NewSequence().Append(Linear(a, 1, 0.1f, 'a')).Append(Linear(a, 2, 0.1f, 'b'));
  // The inner sequence takes up 0.2 s as a single step, so 0.25 s is halfway through the outer
  // one's second step.
  NewSequence().Append(inner).Append(Linear(b, 1, 0.1f, 'c'));
  Frame(0.25);
  EXPECT_EQ(a, 2.f);
  EXPECT_NEAR(b, 0.5f, 1e-4f);
  EXPECT_EQ(log, "ab");
}

}  // namespace
