/*
 * Compares the vector and curve helpers of Utils with numbers worked out by hand: signed angles,
 * points on a Bezier curve, a point beside a segment, and two scalar helpers. The curve tests go
 * from the sample count, through the whole sampled path, to single points on it. The functions get
 * all they need as arguments, so no App is set up.
 */
#include "packages/common/util/Utils.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using Common::Utils;
using engine::Vec3;

namespace {

void ExpectNear(Vec3 got, Vec3 expected, const std::string& label = "") {
  EXPECT_NEAR(got.x, expected.x, 1e-4f) << label;
  EXPECT_NEAR(got.y, expected.y, 1e-4f) << label;
  EXPECT_NEAR(got.z, expected.z, 1e-4f) << label;
}

const Vec3 kX{1, 0, 0}, kY{0, 1, 0}, kZ{0, 0, 1};

TEST(UtilsGeometry, AnglesAreSignedOrTurnedIntoZeroTo360) {
  struct Case {
    Vec3 from, to, axis;
    float angle180, angle360;
  };
  // GetAngle_180 takes its sign from the cross product and the axis together: kX to kY crosses to
  // +z, so -kZ turns 90 into -90. GetAngle_360 ignores the axis's sign and adds 360 to a negative
  // turn, so kY to kX gives 270.
  const Case cases[] = {
      {kX, kY, kZ, 90, 90},
      {kY, kX, kZ, -90, 270},
      {kX, kY, -kZ, -90, 90},  // only whether the axis component is non-zero picks the component
      {kX, kX, kZ, 0, 360},    // equal vectors: 360, not 0
      {kX, -kX, kZ, 180, 180},
      {Vec3{}, kX, kZ, 0, 360},  // a zero vector has no angle
      {kX * 3, Vec3{1, 1, 0}, kZ, 45, 45},
      {kY, kZ, kX, 90, 90},  // axis x picks the x component of the cross product
      {kZ, kX, kY, 90, 90},
  };
  for (const Case& c : cases) {
    std::string label = ::testing::PrintToString(std::vector<float>{c.from.x, c.from.y, c.from.z, c.to.x, c.to.y,
                                                                    c.to.z, c.axis.x, c.axis.y, c.axis.z});
    EXPECT_NEAR(Utils::GetAngle_180(c.from, c.to, c.axis), c.angle180, 1e-3f) << label;
    EXPECT_NEAR(Utils::GetAngle_360(c.from, c.to, c.axis), c.angle360, 1e-3f) << label;
  }
}

TEST(UtilsGeometry, SampleCountLeavesOutTheSegmentIntoTheLastPoint) {
  struct Case {
    std::vector<Vec3> points;
    int n;
    std::size_t samples;
  };
  // In these cases a path has 2n + 1 samples, or three when n is 0. In the third case s is 0.4,
  // and 2s = 0.8 is cut to 0.
  const Case cases[] = {
      {{Vec3{}, Vec3{10, 0, 0}, Vec3{10, 10, 0}}, 10, 21},  // s = 10 > 3 points: n = s
      {{Vec3{}, Vec3{1, 0, 0}, Vec3{5, 0, 0}}, 2, 5},       // s = 1: n = 2s
      {{Vec3{}, Vec3{0.4f, 0, 0}, Vec3{9, 0, 0}}, 0, 3},    // n truncated to 0: two intervals
      {{Vec3{}, Vec3{100, 0, 0}}, 0, 3},                    // two points: nothing counted
      {{Vec3{1, 2, 3}}, 0, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utils::GetNnumber(c.points), c.n) << c.points.size();
    std::vector<Vec3> path = Utils::GetPathPoints(c.points);
    ASSERT_EQ(path.size(), c.samples);
    ExpectNear(path.front(), c.points.front());
    ExpectNear(path.back(), c.points.back());
  }
}

TEST(UtilsGeometry, PointsFollowTheBezierCurve) {
  const std::vector<Vec3> quad{Vec3{0, 0, 0}, Vec3{1, 2, 0}, Vec3{2, 0, 0}};
  // At t = 1/2 the weights are 1/4, 1/2 and 1/4, so x = 0.5 + 0.5 and y = 0.5 * 2. At t = 1/4 they
  // are 9/16, 6/16 and 1/16.
  ExpectNear(Utils::GetPoint(quad, 1, 2), Vec3{1, 1, 0});
  ExpectNear(Utils::GetPoint(quad, 1, 4), Vec3{0.5f, 0.75f, 0});
  ExpectNear(Utils::GetPoint(quad, 9, 4), quad.back());  // clamped to the ends
  ExpectNear(Utils::GetPoint(quad, -1, 4), quad.front());
  const std::vector<Vec3> line{Vec3{0, 0, 0}, Vec3{4, 0, 0}};
  ExpectNear(Utils::GetPathPoints(line)[1], Vec3{2, 0, 0});
  EXPECT_THROW(Utils::GetPoint({}, 0, 2), std::invalid_argument);
  EXPECT_THROW(Utils::GetPathPoints({}), std::invalid_argument);
}

TEST(UtilsGeometry, PathZeroPosGoesPartWayAndSideways) {
  const Vec3 a{0, 0, 0}, b{10, 0, 0};
  // The side is the cross product of axis and direction: z with +x gives +y. Reversing either one
  // flips it. The fraction defaults to one half.
  ExpectNear(Utils::GetPathZeroPos(a, b, kZ, 1), Vec3{5, 1, 0});
  ExpectNear(Utils::GetPathZeroPos(a, b, kZ, 2, 0.25f), Vec3{2.5f, 2, 0});
  ExpectNear(Utils::GetPathZeroPos(a, b, -kZ, 1), Vec3{5, -1, 0});
  ExpectNear(Utils::GetPathZeroPos(b, a, kZ, 1), Vec3{5, -1, 0});
  ExpectNear(Utils::GetPathZeroPos(a, a, kZ, 3), a);  // no direction, no side
}

TEST(UtilsGeometry, FillOffsetAndDistance) {
  // (0.25 - 1) * 100 = -75; a fill above 1 is held at 0.
  EXPECT_FLOAT_EQ(Utils::GetFillX(100, 0.25f), -75);
  EXPECT_FLOAT_EQ(Utils::GetFillX(100, 1), 0);
  EXPECT_FLOAT_EQ(Utils::GetFillX(100, 1.5f), 0);
  EXPECT_FLOAT_EQ(Utils::GetFloatDis(1, -2), 3);
  EXPECT_FLOAT_EQ(Utils::GetFloatDis(-2, 1), 3);
}

}  // namespace
