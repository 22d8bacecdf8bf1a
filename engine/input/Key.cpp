/*
 * Finds a key by its lower-cased name, computing single letters and looking the rest up in a
 * table.
 */
#include "engine/input/Key.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace engine {

std::optional<Key> KeyFromName(std::string_view name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  // "C" becomes 'c' - 'a' = 2, which is Key::C; this needs A to Z to stay first and in order in
  // the enum.
  if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z') return static_cast<Key>(lower[0] - 'a');
  static constexpr std::array<std::pair<std::string_view, Key>, 12> kNamed{{
      {"escape", Key::Escape},
      {"space", Key::Space},
      {"backspace", Key::Backspace},
      {"delete", Key::Delete},
      {"return", Key::Return},
      {"enter", Key::Return},
      {"left", Key::Left},
      {"right", Key::Right},
      {"home", Key::Home},
      {"end", Key::End},
      {"back", Key::Back},
      {"f12", Key::F12},
  }};
  // Compared with the lowered name, so table entries must be in lower case.
  for (const auto& [named, key] : kNamed)
    if (lower == named) return key;
  return std::nullopt;
}

}  // namespace engine
