#pragma once
// Reading a file the program did not write itself: only a regular file is read (a folder, a
// device such as /dev/zero, a FIFO or a socket could block or never end), and no more than a cap
// that fits what the file can be. Opening never waits for a FIFO's writer.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class RegularFile {
 public:
  // The whole file, or nothing with the reason in `error` ("is a folder, not a file", "is 70000
  // bytes, over the limit of 65536", ...); the reason does not repeat the path.
  static std::optional<std::string> Read(const std::filesystem::path& path, std::uint64_t maxBytes,
                                         std::string& error);
  // The same, as bytes.
  static std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& path, std::uint64_t maxBytes,
                                                            std::string& error);
  // "N bytes" for messages, in KiB or MiB when it is a whole number of them.
  static std::string SizeText(std::uint64_t bytes);
};

}  // namespace engine
