#pragma once
// A camera on a node: orthographic (size = half the view's height in world units) or perspective
// (vertical field of view in degrees). It looks along its node's forward axis, turned by the
// node's own Euler angles (z, then x, then y); the default looks down +z at the x-y plane.
// Screen points are pixels from the lower-left corner, y up, with z the distance along the view.
#include "engine/core/Math.h"
#include "engine/render/Drawable.h"

namespace engine::render {

class Camera : public Drawable {
 public:
  Camera() : Drawable(Kind::Camera) {}

  bool orthographic = true;
  float orthographicSize = 5;
  float fieldOfView = 60;
  Color backgroundColor{0.f, 0.f, 0.f, 1.f};

  // The first enabled camera, or null.
  static Camera* Main();

  struct Basis {
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};
  };
  Basis Axes() const;
  Vec3 Position() const;

  // The camera frozen for one screen size: what a frame's drawing projects through.
  struct View {
    Vec3 position;
    Basis axes;
    bool orthographic = true;
    float orthographicSize = 5;
    float tanHalfFov = 0;
    float width = 1, height = 1;

    Vec3 ScreenToWorld(Vec3 screen) const;
    Vec3 WorldToScreen(Vec3 world) const;
    // Half the view's height at distance `depth` along the view.
    float HalfHeightAt(float depth) const;
  };
  View MakeView(float screenWidth, float screenHeight) const;

  // Against the current screen size, or an explicit one.
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen, float screenWidth, float screenHeight) const;
  Vec3 WorldToScreenPoint(Vec3 world, float screenWidth, float screenHeight) const;
};

}  // namespace engine::render
