#pragma once
// The text form of a version list, locally and on the content server: one "name:value" line per
// bundle file, and on the server a "Version" line naming the application version its bundles are
// for. Lines end at a line feed (a carriage return before it is dropped); a line is split at ":"
// with empty pieces dropped, and one with fewer than two pieces is ignored; further pieces are
// ignored too. Values only ever compare for equality.
#include "packages/resframe/PathHelper.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace MarlResFrame {

class VersionList {
 public:
  static constexpr const char* kVersionEntry = "Version";
  // A list longer than this is no list of ours: it is refused rather than read.
  static constexpr std::int64_t kMaxBytes = 1 << 20;

  struct Entry {
    std::string name;
    std::string value;
    bool operator==(const Entry&) const = default;
  };

  // Every entry of the text, in order, repeated names included.
  static std::vector<Entry> Parse(std::string_view text);
  // One line "name:value" per entry, in order, each ended by a line break.
  static std::string Format(const PathHelper::VersionDic& list);
  // Whether a name from a list can only name a file directly inside the resource folder: not
  // empty, no "/", "\" or NUL, and not "." or "..".
  static bool IsFileName(std::string_view name);
};

}  // namespace MarlResFrame
