/*
 * Cuts a textured quad with convex polygons and checks the area, position and texture coordinates
 * of what is left. Quad builds the subject and Area measures what Clip returns. One clipper serves
 * several calls in a row within a test.
 */
#include "engine/render/PolygonClipper.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;
using namespace engine::render;

namespace {

// The v coordinate runs against y: the y0 corners get v = 1 and the y1 corners v = 0. For Quad(0,
// 0, 2, 2) that makes uv = (x / 2, 1 - y / 2).
std::vector<ClipVertex> Quad(float x0, float y0, float x1, float y1) {
  return {{{x0, y0}, {0, 1}}, {{x1, y0}, {1, 1}}, {{x1, y1}, {1, 0}}, {{x0, y1}, {0, 0}}};
}

// SignedArea2 gives twice the area with a sign, so a positive expectation also checks the winding
// of the result.
float Area(std::span<const ClipVertex> poly) {
  std::vector<Vec2> points;
  for (const auto& v : poly) points.push_back(v.position);
  return SignedArea2(points) * 0.5f;
}

TEST(PolygonClipper, CutsAQuadToAConvexPieceOfEitherWinding) {
  PolygonClipper clipper;
  auto quad = Quad(0, 0, 2, 2);
  const std::vector<Vec2> ccw{{1, -1}, {3, -1}, {3, 3}, {1, 3}};
  const std::vector<Vec2> cw{{1, 3}, {3, 3}, {3, -1}, {1, -1}};
  for (const auto& clip : {ccw, cw}) {
    auto out = clipper.Clip(quad, clip);
    ASSERT_GE(out.size(), 3u);
    EXPECT_NEAR(Area(out), 2.f, 1e-5f);  // the right half survives
    for (const auto& v : out) {
      EXPECT_GE(v.position.x, 1.f - 1e-5f);
      // Texture coordinates follow the position across the cut.
      EXPECT_NEAR(v.uv.x, v.position.x / 2, 1e-5f);
      EXPECT_NEAR(v.uv.y, 1 - v.position.y / 2, 1e-5f);
    }
  }
}

TEST(PolygonClipper, TriangleClipAndDisjointPieces) {
  PolygonClipper clipper;
  auto quad = Quad(0, 0, 2, 2);
  const std::vector<Vec2> triangle{{0, 0}, {2, 0}, {0, 2}};
  // The triangle's legs are 2 long, so half of the quad's area of 4 remains.
  EXPECT_NEAR(Area(clipper.Clip(quad, triangle)), 2.f, 1e-5f);
  const std::vector<Vec2> far{{5, 5}, {6, 5}, {6, 6}};
  EXPECT_TRUE(clipper.Clip(quad, far).empty());
  // Two points enclose nothing, so the result is empty.
  const std::vector<Vec2> degenerate{{0, 0}, {1, 1}};
  EXPECT_TRUE(clipper.Clip(quad, degenerate).empty());
  const std::vector<Vec2> covering{{-1, -1}, {3, -1}, {3, 3}, {-1, 3}};
  EXPECT_NEAR(Area(clipper.Clip(quad, covering)), 4.f, 1e-5f);
}

}  // namespace
