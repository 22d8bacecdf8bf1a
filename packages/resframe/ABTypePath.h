#pragma once
// Resource groups of the resource framework.
namespace MarlResFrame {

struct ABTypePath {
  static constexpr const char* UI = "UI";
  static constexpr const char* Atlas = "Atlas";
};

}  // namespace MarlResFrame
