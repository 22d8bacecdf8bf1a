/*
 * Keeps overrides and built-in values in two separate maps and searches the overrides first, which
 * is why a default registered after loading cannot hide a loaded value. The file and Set share the
 * override map, so for one key the later of them wins.
 */
#include "engine/core/Settings.h"

#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"

#include <nlohmann/json.hpp>


namespace engine {

bool Settings::LoadFile(const std::filesystem::path& path) {
  std::error_code ec;
  // With the error code passed in, a path that cannot be examined does not throw; it counts as
  // missing and nothing is logged.
  if (!std::filesystem::exists(path, ec)) return false;
  std::string error;
  const std::optional<std::string> text = RegularFile::Read(path, kMaxFileBytes, error);
  if (!text) {
    Log::Error("settings file {0} {1}; using the built-in settings", path.string(), error);
    return false;
  }
  return LoadText(*text, path.string());
}

bool Settings::LoadText(const std::string& json, const std::string& origin) {
  // The false turns parse exceptions off; bad syntax gives a discarded value instead.
  auto doc = nlohmann::json::parse(json, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    Log::Error("settings file {0} is not a JSON object; using the built-in settings", origin);
    return false;
  }
  for (auto& [key, value] : doc.items()) {
    if (value.is_string()) {
      values_[key] = value.get<std::string>();
    } else {
      Log::Error("settings file {0}: \"{1}\" is not a text; ignored", origin, key);
    }
  }
  return true;
}

std::string Settings::Get(const std::string& key, const std::string& fallback) const {
  for (const auto* map : {&values_, &defaults_})
    if (auto it = map->find(key); it != map->end()) return it->second;
  return fallback;
}

void Settings::Set(const std::string& key, std::string value) { values_[key] = std::move(value); }

void Settings::SetDefault(const std::string& key, std::string value) { defaults_[key] = std::move(value); }

}  // namespace engine
