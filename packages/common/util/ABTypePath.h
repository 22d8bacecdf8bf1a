#pragma once
// Resource groups of the Common package.
namespace Common {

struct ABTypePath {
  static constexpr const char* Table = "Table";
  static constexpr const char* Audio = "Audio";
};

}  // namespace Common
