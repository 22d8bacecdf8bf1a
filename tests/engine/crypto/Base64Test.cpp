/*
 * Checks Base64 in both directions against fixed pairs, over the full byte range, and on damaged
 * text, where decoding yields an empty optional.
 */
#include "engine/crypto/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::crypto::Base64Decode;
using engine::crypto::Base64Encode;

namespace {

std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

TEST(Base64, EncodesAndDecodesEveryPaddingLength) {
  // Lengths 0 to 6 cover each remainder modulo 3: one byte left over gives two padding signs, two
  // give one.
  const std::pair<const char*, const char*> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"}};
  for (auto [plain, encoded] : cases) {
    EXPECT_EQ(Base64Encode(Bytes(plain)), encoded);
    auto decoded = Base64Decode(encoded);
    ASSERT_TRUE(decoded) << encoded;
    EXPECT_EQ(*decoded, Bytes(plain));
  }
}

TEST(Base64, RoundTripsEveryByteValue) {
  std::vector<std::uint8_t> all;
  for (int i = 0; i < 256; ++i) all.push_back(static_cast<std::uint8_t>(i));
  EXPECT_EQ(Base64Decode(Base64Encode(all)), all);
}

TEST(Base64, SkipsLineBreaksAndRejectsDamage) {
  EXPECT_EQ(Base64Decode("Zm9v\nYmFy\r\n"), Bytes("foobar"));
  // Wrong lengths, a foreign character, data after padding and too much padding.
  for (const char* bad : {"Zm9", "Zm9v!", "Zg=a", "Z===", "====="}) EXPECT_FALSE(Base64Decode(bad)) << bad;
}

}  // namespace
