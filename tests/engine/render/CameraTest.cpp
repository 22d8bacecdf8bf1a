/*
 * Checks the camera's conversions between screen and world, and which camera counts as the main
 * one. Screen points have their origin at the lower left, and their z is the distance in front of
 * the camera.
 */
#include "RenderFixture.h"

using namespace engine;
using namespace engine::render;

namespace {

void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
  EXPECT_NEAR(a.z, b.z, 1e-3f);
}

TEST_F(RenderTest, OrthographicCameraMapsScreenCornersAndCentre) {
  UseNullBackend(1080, 1920);
  Camera& cam = AddCamera(10);
  cam.GetNode().SetLocalPosition({2, 3, -10});
  // Size 10 is half the view's height, so the half width is 10 * 1080 / 1920 = 5.625. A depth of
  // 10 from a camera at z -10 gives world z 0.
  struct Case {
    Vec3 screen, world;
  } cases[] = {
      {{540, 960, 0}, {2, 3, -10}},
      {{1080, 1920, 0}, {2 + 10 * 1080.f / 1920.f, 13, -10}},
      {{0, 0, 10}, {2 - 10 * 1080.f / 1920.f, -7, 0}},
  };
  for (const Case& c : cases) {
    ExpectNear(cam.ScreenToWorldPoint(c.screen), c.world);
    ExpectNear(cam.WorldToScreenPoint(c.world), c.screen);
  }
}

TEST_F(RenderTest, PerspectiveCameraWidensWithDepth) {
  UseNullBackend(1000, 1000);
  Camera& cam = AddCamera();
  cam.orthographic = false;
  cam.fieldOfView = 90;  // half height equals the depth
  ExpectNear(cam.ScreenToWorldPoint({1000, 1000, 10}), {10, 10, 0});
  // At depth 4 the half width is 4, so the left edge lies at x -4.
  ExpectNear(cam.ScreenToWorldPoint({0, 500, 4}), {-4, 0, -6});
  ExpectNear(cam.WorldToScreenPoint({10, 10, 0}), {1000, 1000, 10});
}

TEST_F(RenderTest, CameraTurnedDownLooksAtTheXZPlane) {
  UseNullBackend(1000, 2000);
  Camera& cam = AddCamera(10);
  cam.GetNode().SetLocalPosition({0, 10, 0});
  cam.GetNode().SetLocalEulerAngles({90, 0, 0});
  // The lower-right corner lies at +x and -z; depth goes down the y axis.
  ExpectNear(cam.ScreenToWorldPoint({1000, 0, 2000}), {5, -1990, -10});
  // Turned down, the camera has +z as its up direction: the top edge is at z 10.
  ExpectNear(cam.ScreenToWorldPoint({500, 2000, 10}), {0, 0, 10});
}

TEST_F(RenderTest, MainCameraIsTheFirstEnabled) {
  UseNullBackend();
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera& first = AddCamera();
  Camera& second = AddCamera();
  EXPECT_EQ(Camera::Main(), &first);
  first.GetNode().SetActive(false);
  EXPECT_EQ(Camera::Main(), &second);
  // Enabling again puts a camera behind those already enabled, so first does not win its place
  // back.
  first.GetNode().SetActive(true);
  EXPECT_EQ(Camera::Main(), &second);
}

}  // namespace
