/*
 * Converts scenes to names and back through one table, so the two directions cannot disagree; a
 * new scene needs a row there.
 */
#include "game/core/SceneType.h"

#include <array>
#include <utility>

namespace {
constexpr std::array<std::pair<SceneType, std::string_view>, 2> kNames{{{SceneType::Load, "Load"}, {SceneType::Game, "Game"}}};
}

std::string_view SceneTypeName(SceneType type) {
  for (const auto& [value, name] : kNames)
    if (value == type) return name;
  // A value without a row gives an empty name.
  return {};
}

std::optional<SceneType> SceneTypeFromName(std::string_view name) {
  for (const auto& [value, text] : kNames)
    if (text == name) return value;
  return std::nullopt;
}
