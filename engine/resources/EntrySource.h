#pragma once
// Where the files of resources are read from: a folder of packaged resources or a bundle held in
// memory. Files are named by their path inside the source ("UI/UIGame.json", "Goods.png").
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine::resources {

using Bytes = std::vector<std::uint8_t>;

class EntrySource {
 public:
  virtual ~EntrySource() = default;

  // The bytes of `file`, or nothing when the source has no such file. A file that is there but
  // cannot be read is logged by the source.
  virtual std::optional<Bytes> Read(const std::string& file) const = 0;
  // The file as log lines name it: its full path, or the bundle and the entry.
  virtual std::string Describe(const std::string& file) const = 0;
};

}  // namespace engine::resources
