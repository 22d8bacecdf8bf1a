#pragma once
// JSON forms of the shared math types in editor data: vectors as arrays of numbers ([x, y] or
// [x, y, z]; a lone number sets every component), colours as [r, g, b(, a)] in 0..1 or "#RRGGBB(AA)".
#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

namespace engine {

void from_json(const nlohmann::json& j, Vec2& v);
void from_json(const nlohmann::json& j, Vec3& v);
void from_json(const nlohmann::json& j, Color& c);
void to_json(nlohmann::json& j, const Vec2& v);
void to_json(nlohmann::json& j, const Vec3& v);
void to_json(nlohmann::json& j, const Color& c);

}  // namespace engine
