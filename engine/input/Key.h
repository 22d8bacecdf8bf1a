#pragma once
// The keys the game and the script read: letters, Escape and Space.
#include <optional>
#include <string_view>

namespace engine {

enum class Key { A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Escape, Space, Count };

// "A".."Z" (either case), "Escape", "Space" (any case); nothing for another name.
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace engine
