#pragma once
// AES with a 256-bit key in CBC mode over whole 16-byte blocks, with zero padding in place of a
// padding of its own: the plain bytes are filled up with zero bytes to the next whole block
// (nothing is added when they already end on one), and decryption hands back every block as it
// is, padding included. One key and one initialisation vector serve every call.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace engine::crypto {

class Aes256Cbc {
 public:
  static constexpr std::size_t kKeySize = 32;
  static constexpr std::size_t kBlockSize = 16;

  Aes256Cbc(std::span<const std::uint8_t, kKeySize> key, std::span<const std::uint8_t, kBlockSize> iv);
  ~Aes256Cbc();
  Aes256Cbc(const Aes256Cbc&) = delete;
  Aes256Cbc& operator=(const Aes256Cbc&) = delete;

  std::vector<std::uint8_t> EncryptZeroPadded(std::span<const std::uint8_t> plain);
  // Nothing when `cipher` is not a whole number of blocks.
  std::optional<std::vector<std::uint8_t>> DecryptBlocks(std::span<const std::uint8_t> cipher);

 private:
  struct Contexts;
  std::unique_ptr<Contexts> contexts_;
  std::array<std::uint8_t, kBlockSize> iv_;
};

}  // namespace engine::crypto
