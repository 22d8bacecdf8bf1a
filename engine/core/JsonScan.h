#pragma once
// A first reading of JSON text from outside that builds nothing: it turns what would otherwise
// throw or exhaust the stack later (a syntax error, a number too large for a double, nesting too
// deep to build, copy or print) into one fault that says where it lies: the entry of a top-level
// list, and the member of that entry's object. Readers of level lists, tables and templates run
// it before they parse.
#include <string>
#include <string_view>

namespace engine {

class JsonScan {
 public:
  // Arrays and objects inside one another. A level needs 5 (list, level, bottles, bottle, units),
  // a table record 3, a view template a few dozen; anything deeper is no file of ours.
  static constexpr int kMaxDepth = 64;

  struct Fault {
    std::string text;    // what is wrong; empty when the text is fine
    int entry = 0;       // the entry of the top-level list it lies in, from 1; 0 outside one
    std::string member;  // the member of that entry's object it lies in; empty outside one
    bool Ok() const { return text.empty(); }
  };

  static Fault Scan(std::string_view text, int maxDepth = kMaxDepth);
};

}  // namespace engine
