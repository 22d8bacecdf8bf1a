#pragma once
// A gzip stream of `size` copies of one byte, deflated with the fixed codes and back-references
// of 258 bytes: a few kilobytes that inflate to megabytes, as a reply that grows when decoded.
#include <array>
#include <cstdint>
#include <string>

namespace testsupport {

inline std::string GzipOfRepeats(std::size_t size, unsigned char byte = '0') {
  std::string out = std::string("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10);
  std::uint32_t bits = 0;
  int count = 0;
  auto put = [&](std::uint32_t value, int n) {  // LSB first, as deflate packs its fields
    bits |= value << count;
    count += n;
    while (count >= 8) {
      out.push_back(static_cast<char>(bits & 0xff));
      bits >>= 8;
      count -= 8;
    }
  };
  auto code = [&](std::uint32_t value, int n) {  // Huffman codes go most significant bit first
    for (int i = n - 1; i >= 0; --i) put((value >> i) & 1, 1);
  };
  auto literal = [&] { byte < 144 ? code(0x30 + byte, 8) : code(0x190 + byte - 144, 9); };
  put(1, 1);  // the last block
  put(1, 2);  // fixed codes
  std::size_t left = size;
  if (left > 0) literal(), --left;
  for (; left >= 258; left -= 258) code(0xc5, 8), code(0, 5);  // length 258, distance 1
  for (; left > 0; --left) literal();
  code(0, 7);  // end of block
  if (count > 0) put(0, 8 - count);

  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  std::uint32_t crc = 0xffffffffu;
  for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ byte) & 0xff] ^ (crc >> 8);
  crc ^= 0xffffffffu;
  for (std::uint32_t word : {crc, static_cast<std::uint32_t>(size)})
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((word >> (8 * i)) & 0xff));
  return out;
}

}  // namespace testsupport
