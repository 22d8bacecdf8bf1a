#pragma once
// A first reading of a level list's text that builds nothing: it turns what would otherwise throw
// or exhaust the stack later (a syntax error, a number too large for a double, nesting too deep
// to describe) into one fault that names the level it is in.
#include <string>
#include <string_view>

namespace Water {

class LevelJsonScan {
 public:
  // Arrays and objects inside one another; a level itself needs 5 (list, level, bottles, bottle,
  // units), and anything deeper than this is no level file.
  static constexpr int kMaxDepth = 64;

  // Empty when the text is JSON nested at most kMaxDepth deep; otherwise the fault, starting
  // "level <number>: " when it lies inside an entry of a top-level list (counted from 1).
  static std::string Fault(std::string_view text);
};

}  // namespace Water
