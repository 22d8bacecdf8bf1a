#include "engine/input/Key.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace engine {

std::optional<Key> KeyFromName(std::string_view name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z') return static_cast<Key>(lower[0] - 'a');
  if (lower == "escape") return Key::Escape;
  if (lower == "space") return Key::Space;
  return std::nullopt;
}

}  // namespace engine
