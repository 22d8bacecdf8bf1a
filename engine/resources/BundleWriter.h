#pragma once
// Writes resource bundles: the zip archive of one group's files, made in memory. Entries keep the
// order given and a fixed time stamp, so the same files always give the same bytes and a build
// can tell that nothing changed.
#include "engine/resources/EntrySource.h"

#include <optional>
#include <string>
#include <vector>

namespace engine::resources {

struct BundleEntry {
  std::string name;   // the entry's path inside the bundle
  Bytes bytes;
  bool compress = true;  // false: stored as it is (pictures and sounds are compressed already)
};

class BundleWriter {
 public:
  // The archive's bytes, or nothing with the reason for no entries, a name that would climb out
  // of the bundle's folder, a name given twice or a libzip failure.
  static std::optional<Bytes> Write(const std::vector<BundleEntry>& entries, std::string& error);
};

}  // namespace engine::resources
