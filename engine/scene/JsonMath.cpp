/*
 * Converts vectors and colours to and from JSON through overloads that nlohmann::json finds by
 * argument type. Malformed input throws a type_error, which FieldReader::Read catches, so the
 * field keeps its default.
 */
#include "engine/scene/JsonMath.h"

#include <cstdlib>
#include <string>

namespace engine {
namespace {

float Component(const nlohmann::json& j, std::size_t i, float fallback) {
  if (i >= j.size()) return fallback;
  return j.at(i).get<float>();
}

// Checks the shape and length alone; an element that is a string, say, throws later in Component.
void RequireNumbers(const nlohmann::json& j, std::size_t min, std::size_t max) {
  if (!j.is_array() || j.size() < min || j.size() > max)
    throw nlohmann::json::type_error::create(302, "expected an array of " + std::to_string(min) + " to " +
                                                      std::to_string(max) + " numbers",
                                             &j);
}

Color FromHex(const std::string& text, const nlohmann::json& j) {
  std::string hex = text.starts_with('#') ? text.substr(1) : text;
  // The digits are checked first because strtol would quietly turn "GG" into 0.
  if ((hex.size() != 6 && hex.size() != 8) || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
    throw nlohmann::json::type_error::create(302, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"", &j);
  // Two hex digits become a value in 0..1: "#FF8000" gives 255/255 = 1, 128/255 = about 0.5 and 0,
  // with alpha 1 as there is no fourth pair.
  auto byte = [&hex](std::size_t at) { return static_cast<float>(std::strtol(hex.substr(at, 2).c_str(), nullptr, 16)) / 255.f; };
  return {byte(0), byte(2), byte(4), hex.size() == 8 ? byte(6) : 1.f};
}

}  // namespace

void from_json(const nlohmann::json& j, Vec2& v) {
  if (j.is_number()) {
    v = {j.get<float>(), j.get<float>()};
    return;
  }
  // A third number is accepted and ignored, so a 3D position can be read as a Vec2.
  RequireNumbers(j, 2, 3);
  v = {Component(j, 0, 0), Component(j, 1, 0)};
}

void from_json(const nlohmann::json& j, Vec3& v) {
  if (j.is_number()) {
    v = {j.get<float>(), j.get<float>(), j.get<float>()};
    return;
  }
  RequireNumbers(j, 2, 3);
  v = {Component(j, 0, 0), Component(j, 1, 0), Component(j, 2, 0)};
}

void from_json(const nlohmann::json& j, Color& c) {
  if (j.is_string()) {
    c = FromHex(j.get<std::string>(), j);
    return;
  }
  RequireNumbers(j, 3, 4);
  c = {Component(j, 0, 0), Component(j, 1, 0), Component(j, 2, 0), Component(j, 3, 1)};
}

void to_json(nlohmann::json& j, const Vec2& v) { j = {v.x, v.y}; }
void to_json(nlohmann::json& j, const Vec3& v) { j = {v.x, v.y, v.z}; }
void to_json(nlohmann::json& j, const Color& c) { j = {c.r, c.g, c.b, c.a}; }

}  // namespace engine
