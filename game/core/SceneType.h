#pragma once
// The game's scenes; a value's name is its scene's name.
#include <optional>
#include <string_view>

enum class SceneType { Load = 0, Game = 1 };

// "Load", "Game".
std::string_view SceneTypeName(SceneType type);
std::optional<SceneType> SceneTypeFromName(std::string_view name);
