/*
 * Plain float values, passed by copy. Arithmetic works component by component and returns a new
 * value, except for += and -= on Vec3, which change the left side. Equality is exact, with no
 * tolerance, so two results that differ only by rounding compare unequal.
 */
#pragma once
// Small value types shared by every layer: 2D/3D vectors, RGBA colours (components 0..1) and the
// degree-radian ratio.
#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

// Degrees in one radian.
inline constexpr float kRadToDeg = static_cast<float>(180.0 / std::numbers::pi);

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  // The divisor is not checked: with IEEE floats, zero gives infinities or NaN.
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  // z may be left out, so {x, y} is a point in the plane z = 0.
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3& operator+=(Vec3 o) { return *this = *this + o; }
  Vec3& operator-=(Vec3 o) { return *this = *this - o; }
  constexpr bool operator==(const Vec3&) const = default;
  constexpr Vec2 XY() const { return {x, y}; }

  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The order matters: (1, 0, 0) with (0, 1, 0) gives (0, 0, 1), and swapping the two flips the
  // sign.
  static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
  // Unit vector, or zero when the length is at most 1e-5.
  Vec3 Normalized() const {
    // (3, 4, 0) has length 5 and becomes (0.6, 0.8, 0). The limit keeps a zero or tiny length from
    // being the divisor.
    float len = Length();
    return len > 1e-5f ? *this / len : Vec3{};
  }
  // Unclamped linear interpolation.
  static constexpr Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
  // From 10 to 20, a t of 1.5 stops at 20 here, where LerpUnclamped gives 25.
  static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return LerpUnclamped(a, b, std::clamp(t, 0.f, 1.f)); }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  // Alpha is blended like the other channels. t is not clamped: from 0.2 to 0.6, a t of 0.5 gives
  // 0.4, but 3 gives 1.4, outside 0..1.
  static constexpr Color Lerp(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
};

}  // namespace engine
