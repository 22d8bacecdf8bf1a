/*
 * Converts version list text to entries and back, and tests whether a name stays directly inside
 * one folder. Parse does not apply IsFileName, so code that builds paths from parsed names has to
 * call it first.
 */
#include "packages/resframe/VersionList.h"

namespace MarlResFrame {

std::vector<VersionList::Entry> VersionList::Parse(std::string_view text) {
  std::vector<Entry> entries;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    // Clamping to the text's size lets a last line without a line feed empty the text and end the
    // loop.
    text.remove_prefix(std::min(end + 1, text.size()));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::vector<std::string_view> pieces;
    while (!line.empty() && pieces.size() < 2) {
      const std::size_t colon = std::min(line.find(':'), line.size());
      // "a::b:c" gives "a" and "b": the empty piece is skipped and the loop stops at two.
      if (colon > 0) pieces.push_back(line.substr(0, colon));
      line.remove_prefix(std::min(colon + 1, line.size()));
    }
    if (pieces.size() == 2) entries.push_back({std::string(pieces[0]), std::string(pieces[1])});
  }
  return entries;
}

std::string VersionList::Format(const PathHelper::VersionDic& list) {
  std::string text;
  for (const auto& [name, value] : list) text += name + ":" + value + "\n";
  return text;
}

bool VersionList::IsFileName(std::string_view name) {
  // The explicit length 3 keeps the NUL in the set.
  return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace MarlResFrame
