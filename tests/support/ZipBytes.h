/*
 * Each entry is written twice: as a local header with its name and data in the output, and as a
 * record in a separate directory string. The directory is appended after the last entry and an end
 * record closes the archive. Names are copied as given, without any check.
 */
#pragma once
// A zip archive of stored (uncompressed) entries, written byte by byte, so that tests can make
// archives no well-behaved writer would: entries named "../x", "/x" or "a\x", or damaged data.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

inline std::uint32_t Crc32(const std::string& data) {
  // Starting from all ones and inverting at the end makes empty data give 0.
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char c : data) {
    crc ^= c;
    // The bracket is all ones when the low bit is set and 0 otherwise, so the polynomial is
    // applied without a branch.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// (name, bytes) pairs in archive order.
inline std::string ZipBytes(const std::vector<std::pair<std::string, std::string>>& entries) {
  std::string out, directory;
  auto u16 = [](std::string& s, std::uint32_t v) {
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>((v >> 8) & 0xFF));
  };
  auto u32 = [&](std::string& s, std::uint32_t v) {
    u16(s, v & 0xFFFF);
    u16(s, v >> 16);
  };
  for (const auto& [name, data] : entries) {
    // Taken before the header is written, since the directory must point at its first byte: after
    // a 30-byte header, a one-letter name and 3 data bytes, the next offset is 34.
    const auto offset = static_cast<std::uint32_t>(out.size());
    const std::uint32_t crc = Crc32(data), size = static_cast<std::uint32_t>(data.size());
    u32(out, 0x04034b50);
    u16(out, 20);
    u16(out, 0);
    u16(out, 0);  // stored
    u16(out, 0);
    u16(out, 0x21);
    u32(out, crc);
    u32(out, size);
    u32(out, size);
    u16(out, static_cast<std::uint32_t>(name.size()));
    u16(out, 0);
    out += name;
    out += data;
    u32(directory, 0x02014b50);
    u16(directory, 20);
    u16(directory, 20);
    u16(directory, 0);
    u16(directory, 0);
    u16(directory, 0);
    u16(directory, 0x21);
    u32(directory, crc);
    u32(directory, size);
    u32(directory, size);
    u16(directory, static_cast<std::uint32_t>(name.size()));
    u16(directory, 0);
    u16(directory, 0);
    u16(directory, 0);
    u16(directory, 0);
    u32(directory, 0);
    u32(directory, offset);
    directory += name;
  }
  // Must be read before the directory is appended, because the end record stores where it starts.
  const auto directoryAt = static_cast<std::uint32_t>(out.size());
  out += directory;
  u32(out, 0x06054b50);
  u16(out, 0);
  u16(out, 0);
  u16(out, static_cast<std::uint32_t>(entries.size()));
  u16(out, static_cast<std::uint32_t>(entries.size()));
  u32(out, static_cast<std::uint32_t>(directory.size()));
  u32(out, directoryAt);
  u16(out, 0);
  return out;
}

}  // namespace testsupport
