/*
 * Walks the given top-level folders and collects the include lines of their C++ files as plain
 * text. Extensions decide which files are opened, and one regular expression is tried on each
 * line, so nothing is preprocessed and includes in disabled #if branches count too. The results
 * are sorted at the end, since directory iteration has no promised order.
 */
#include "tools/layers/IncludeScanner.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
#include <tuple>

namespace layers {
namespace {

namespace fs = std::filesystem;

bool IsSource(const fs::path& path) {
  static const std::set<std::string> kExtensions{".h", ".hh", ".hpp", ".hxx", ".inl", ".ipp",
                                                 ".c", ".cc", ".cpp", ".cxx"};
  return kExtensions.count(path.extension().string()) > 0;
}

void ScanFile(const fs::path& root, const fs::path& path, std::vector<Include>& out) {
  // Anchored at the line start, so "// #include" does not match, while "#  include" does. Group 1
  // tells angle brackets from quotes.
  static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  const std::string file = path.lexically_relative(root).generic_string();
  std::ifstream in(path);
  int number = 0;
  for (std::string text; std::getline(in, text);) {
    ++number;
    std::smatch m;
    if (std::regex_search(text, m, kInclude)) out.push_back({file, number, m[2].str(), m[1].str() == "<"});
  }
}

}  // namespace

Scan ScanIncludes(const fs::path& root, const std::vector<std::string>& folders) {
  Scan scan;
  std::vector<Include>& out = scan.includes;
  for (const std::string& folder : folders) {
    const fs::path top = root / folder;
    // A layer without a folder on disk adds nothing.
    if (!fs::is_directory(top)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(top))
      if (entry.is_regular_file() && IsSource(entry.path())) {
        ++scan.files;
        ScanFile(root, entry.path(), out);
      }
  }
  std::sort(out.begin(), out.end(),
            [](const Include& a, const Include& b) { return std::tie(a.file, a.line) < std::tie(b.file, b.line); });
  return scan;
}

}  // namespace layers
