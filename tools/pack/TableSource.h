#pragma once
// The plain sources of the config tables, one per table in the tables folder: "NAME.json" holds
// the records as JSON, and a folder "NAME/" of pictures "KEY.png" stands for a picture table
// whose records are {"key": KEY, "data": the picture file in Base64}.
#include "tools/pack/Fault.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

struct TableSource {
  std::string name;  // the table asset's name ("TBL_Audio")
  std::string file;  // the source as messages name it
  nlohmann::ordered_json doc;
};

class TableSources {
 public:
  // A source, or a picture of a picture table, larger than this is no content of ours.
  static constexpr std::uint64_t kMaxFileBytes = 64 << 20;

  // Every source in `folder`, by name; a source that cannot be read (not a regular file, larger
  // than kMaxFileBytes) or does not parse is a fault, naming the record and the member where the
  // text is broken (a syntax error, a number too large for a double, nesting too deep).
  static std::vector<TableSource> ReadFolder(const std::filesystem::path& folder, Faults& faults);
  static std::optional<TableSource> Read(const std::filesystem::path& path, Faults& faults);
  // The source named `name` from its text, `file` naming it in faults.
  static std::optional<TableSource> Parse(const std::string& name, const std::string& file, std::string_view text,
                                          Faults& faults);
};

}  // namespace pack
