/*
 * Loads a whole file with one allocation: opening at the end makes tellg give the size, and an
 * empty file yields empty bytes rather than nothing.
 */
#include "engine/resources/FileBytes.h"

#include <fstream>

namespace engine::resources {

std::optional<Bytes> ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  const std::streamoff size = in.tellg();
  if (size < 0) return std::nullopt;
  Bytes bytes(static_cast<std::size_t>(size));
  in.seekg(0);
  if (!bytes.empty() && !in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
  return bytes;
}

}  // namespace engine::resources
