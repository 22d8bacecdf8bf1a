/*
 * Checks AES-256 in CBC mode against published vectors, then the edges of its block handling.
 * Encryption fills a short last block with zeros, and decryption takes whole blocks only and
 * leaves that padding in place.
 */
#include "engine/crypto/Aes256Cbc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::crypto::Aes256Cbc;

namespace {

std::vector<std::uint8_t> Hex(const std::string& hex) {
  std::vector<std::uint8_t> bytes;
  // Two digits make a byte, so "603d" gives 0x60, 0x3d; an odd last digit is ignored.
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return bytes;
}

// NIST SP 800-38A, F.2.5 (CBC-AES256), the first two blocks.
const std::vector<std::uint8_t> kKey = Hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const std::vector<std::uint8_t> kIv = Hex("000102030405060708090a0b0c0d0e0f");
const std::vector<std::uint8_t> kPlain = Hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
const std::vector<std::uint8_t> kCipher = Hex("f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d");

Aes256Cbc Cipher() {
  return Aes256Cbc(std::span<const std::uint8_t>(kKey).first<32>(), std::span<const std::uint8_t>(kIv).first<16>());
}

TEST(Aes256Cbc, MatchesTheStandardVectorsBothWaysAndStartsEveryCallAtTheIv) {
  Aes256Cbc aes = Cipher();
  for (int call = 0; call < 2; ++call) {
    // If chaining carried over between calls, the second round would start from the last cipher
    // block and differ.
    EXPECT_EQ(aes.EncryptZeroPadded(kPlain), kCipher) << call;
    EXPECT_EQ(aes.DecryptBlocks(kCipher), kPlain) << call;
  }
}

TEST(Aes256Cbc, ZeroPadsToTheNextWholeBlockOnlyWhenShortOfOne) {
  Aes256Cbc aes = Cipher();
  EXPECT_TRUE(aes.EncryptZeroPadded({}).empty());
  const std::vector<std::uint8_t> first(kPlain.begin(), kPlain.begin() + 16);
  // A full block gains no padding block: 16 bytes stay 16, while 17 become 32.
  EXPECT_EQ(aes.EncryptZeroPadded(first).size(), 16u);
  std::vector<std::uint8_t> seventeen(kPlain.begin(), kPlain.begin() + 17);
  const std::vector<std::uint8_t> cipher = aes.EncryptZeroPadded(seventeen);
  ASSERT_EQ(cipher.size(), 32u);
  seventeen.resize(32, 0);
  EXPECT_EQ(aes.DecryptBlocks(cipher), seventeen);
}

TEST(Aes256Cbc, RefusesToDecryptPartBlocks) {
  Aes256Cbc aes = Cipher();
  for (std::size_t size : {1u, 15u, 17u, 31u}) {
    EXPECT_FALSE(aes.DecryptBlocks(std::span<const std::uint8_t>(kCipher).first(size))) << size;
  }
  // Empty input succeeds with an empty result, unlike the refusals above.
  EXPECT_EQ(aes.DecryptBlocks({}), std::vector<std::uint8_t>{});
}

}  // namespace
