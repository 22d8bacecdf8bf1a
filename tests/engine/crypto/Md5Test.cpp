#include "engine/crypto/Md5.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Md5, GivesTheReferenceDigestsInLowercaseHexOfEveryByte) {
  // RFC 1321, appendix A.5; the last (with a NUL inside) from `openssl md5`.
  const std::pair<std::string, const char*> cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {std::string(1000, 'a') + std::string("\0b", 2), "b01b87c4c8e5f9240db2e0626d13503f"},
  };
  for (const auto& [text, digest] : cases) EXPECT_EQ(engine::crypto::Md5Hex(text), digest) << text.size();
}

}  // namespace
