/*
 * Turns the string RegularFile::Read returns into Bytes, leaving the limit and error text to it.
 */
#include "engine/resources/FileBytes.h"

#include "engine/core/RegularFile.h"

namespace engine::resources {

std::optional<Bytes> ReadFileBytes(const std::filesystem::path& path, std::uint64_t maxBytes, std::string& error) {
  std::optional<std::string> text = RegularFile::Read(path, maxBytes, error);
  if (!text) return std::nullopt;
  // Empty text still gives an empty vector, distinct from nullopt.
  return Bytes(text->begin(), text->end());
}

}  // namespace engine::resources
