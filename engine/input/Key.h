#pragma once
// The keys the game, the interface and the script read: letters, Escape and Space, the keys
// that edit a line of text (Backspace, Delete, Return, the arrows left and right, Home, End),
// Back: a window's back gesture (a phone's back key, a mouse's back button), and F12, the
// developer's key.
#include <optional>
#include <string_view>

namespace engine {

enum class Key {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Escape, Space, Backspace, Delete, Return, Left, Right, Home, End, Back, F12,
  Count
};

// "A".."Z" (either case), "Escape", "Space", "Backspace", "Delete", "Return" (or "Enter"),
// "Left", "Right", "Home", "End", "Back", "F12" (any case); nothing for another name.
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace engine
