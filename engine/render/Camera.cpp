/*
 * Converts points between the world and screen pixels for a camera placed and turned by its node.
 * Each conversion goes through a View, which copies position, axes and lens for one screen size,
 * so later changes to the camera do not reach a View already made. Both directions take the
 * visible half height from the same function, which is what lets one undo the other.
 */
#include "engine/render/Camera.h"

#include "engine/core/App.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::render {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.f;
// Perspective points closer than this to the camera plane are held at it.
constexpr float kMinDepth = 1e-4f;

Vec3 RotateX(Vec3 v, float rad) {
  const float c = std::cos(rad), s = std::sin(rad);
  return {v.x, c * v.y - s * v.z, s * v.y + c * v.z};
}
Vec3 RotateY(Vec3 v, float rad) {
  const float c = std::cos(rad), s = std::sin(rad);
  return {c * v.x + s * v.z, v.y, -s * v.x + c * v.z};
}
Vec3 RotateZ(Vec3 v, float rad) {
  const float c = std::cos(rad), s = std::sin(rad);
  return {c * v.x - s * v.y, s * v.x + c * v.y, v.z};
}

}  // namespace

Camera* Camera::Main() {
  auto* system = App::Current().FindService<RenderSystem>();
  return system ? system->MainCamera() : nullptr;
}

Camera::Basis Camera::Axes() const {
  const Vec3 e = GetNode().LocalEulerAngles() * kDegToRad;
  // With only y = 90 this gives forward (1, 0, 0) and right (0, 0, -1).
  const auto turn = [&e](Vec3 v) { return RotateY(RotateX(RotateZ(v, e.z), e.x), e.y); };
  return {turn({1, 0, 0}), turn({0, 1, 0}), turn({0, 0, 1})};
}

Vec3 Camera::Position() const { return GetNode().WorldPosition(); }

Camera::View Camera::MakeView(float width, float height) const {
  return {Position(), Axes(), orthographic, orthographicSize, std::tan(fieldOfView * 0.5f * kDegToRad), width, height};
}

float Camera::View::HalfHeightAt(float depth) const {
  // Points at or behind a perspective camera use the minimum depth, which keeps WorldToScreen from
  // dividing by zero or mirroring them.
  return orthographic ? orthographicSize : std::max(depth, kMinDepth) * tanHalfFov;
}

Vec3 Camera::View::ScreenToWorld(Vec3 screen) const {
  const float halfH = HalfHeightAt(screen.z);
  const float halfW = halfH * width / height;
  // Pixels become -1 to 1 across the view: at 800x600 and size 5, x = 600 gives 0.5, times a half
  // width of 6.67 is 3.33 units right of centre.
  const float nx = screen.x / width * 2 - 1;
  const float ny = screen.y / height * 2 - 1;
  return position + axes.right * (nx * halfW) + axes.up * (ny * halfH) + axes.forward * screen.z;
}

Vec3 Camera::View::WorldToScreen(Vec3 world) const {
  const Vec3 d = world - position;
  const float depth = Vec3::Dot(d, axes.forward);
  const float halfH = HalfHeightAt(depth);
  const float halfW = halfH * width / height;
  // The returned depth is not clamped, so a negative z still tells that the point lies behind the
  // camera.
  return {(Vec3::Dot(d, axes.right) / halfW + 1) * 0.5f * width, (Vec3::Dot(d, axes.up) / halfH + 1) * 0.5f * height,
          depth};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const RenderSystem& system = RenderSystem::Current();
  return ScreenToWorldPoint(screen, static_cast<float>(system.Width()), static_cast<float>(system.Height()));
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const RenderSystem& system = RenderSystem::Current();
  return WorldToScreenPoint(world, static_cast<float>(system.Width()), static_cast<float>(system.Height()));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen, float width, float height) const {
  return MakeView(width, height).ScreenToWorld(screen);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world, float width, float height) const {
  return MakeView(width, height).WorldToScreen(world);
}

}  // namespace engine::render
