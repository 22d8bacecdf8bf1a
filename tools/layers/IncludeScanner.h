#pragma once
// The #include lines of the C++ files below some folders of a source tree.
#include <filesystem>
#include <string>
#include <vector>

namespace layers {

struct Include {
  std::string file;     // the including file, relative to the root, with '/'
  int line = 0;
  std::string spelled;  // as written between the quotes or angle brackets
  bool angled = false;
};

struct Scan {
  std::size_t files = 0;          // C++ files read
  std::vector<Include> includes;  // by file, then line
};

// Every include of the .h/.hpp/.inl/.cpp/.cc files below root/folder for each folder.
Scan ScanIncludes(const std::filesystem::path& root, const std::vector<std::string>& folders);

}  // namespace layers
