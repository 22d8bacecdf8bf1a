/*
 * Scrambles text by XOR of its UTF-16 units with the letters of a repeating key, so applying the
 * same key twice gives the text back. Input is UTF-8, and the result comes as UTF-8 or as UTF-16
 * units depending on the method called. Without a key argument the table key setting of the
 * running App is used, which is why the fixture holds one.
 */
#include "engine/core/App.h"
#include "engine/core/LogCapture.h"
#include "packages/common/util/CommonSettings.h"
#include "packages/common/util/TextScrambler.h"
#include "packages/common/util/Utils.h"

#include <gtest/gtest.h>

#include <utf8.h>

#include <string>

using Common::TextScrambler;
using Common::Utils;

namespace {

class ScramblerTest : public ::testing::Test {
 protected:
  engine::App app;
};

TEST_F(ScramblerTest, ValidTextStaysValidKeepsItsLengthAndComesBack) {
  const std::string texts[] = {
      "",
      "[{\"id\":1,\"str\":\"a\"}]",
      "\xE5\x86\x85\xE9\x83\xA8\xE8\xB5\x84\xE6\xBA\x90\xE4\xB8\xBA\xE7\xA9\xBA\xEF\xBC\x81 ",  // CJK (BMP)
      "\xF0\x9F\x92\xA7\xF0\x9F\x8D\xBE water \xF0\x90\x8D\x88",                                 // non-BMP
      "line\nnext\ttab \xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A",
  };
  // An ASCII key letter alters just the low seven bits of a unit, so a surrogate stays a surrogate
  // of its own half and the result is still valid text.
  for (const std::string key : {"tqmwz", "kvbaxreo", "a"}) {
    for (const std::string& text : texts) {
      std::string scrambled = Utils::TextDecrypt_str(text, key);
      EXPECT_TRUE(utf8::is_valid(scrambled.begin(), scrambled.end())) << text;
      EXPECT_EQ(TextScrambler::ToUtf16(scrambled).size(), TextScrambler::ToUtf16(text).size()) << text;
      EXPECT_EQ(Utils::TextDecrypt_str(scrambled, key), text) << text;
      EXPECT_EQ(Utils::TextEncrypt(text, key), TextScrambler::ToUtf16(scrambled)) << text;
      EXPECT_EQ(Utils::TextDecrypt(scrambled, key), TextScrambler::ToUtf16(text)) << text;
    }
  }
}

TEST_F(ScramblerTest, ShortTextUsesOnlyTheFirstKeyLetters) {
  EXPECT_EQ(Utils::TextEncrypt("ab", "xyzzy"), (std::u16string{u'a' ^ u'x', u'b' ^ u'y'}));
  // The key wraps: the third letter meets 'x' again, giving 0x63 ^ 0x78 = 0x1B.
  EXPECT_EQ(Utils::TextEncrypt("abc", "xy"), (std::u16string{u'a' ^ u'x', u'b' ^ u'y', u'c' ^ u'x'}));
}

TEST_F(ScramblerTest, KeyDefaultsToTheTableKeySetting) {
  const std::string text = "[{\"Key\":3}]";
  Common::RegisterCommonSettings(app.GetSettings());
  EXPECT_EQ(Utils::TableKey(), "tqmwz");
  EXPECT_EQ(Utils::TextEncrypt(text), Utils::TextEncrypt(text, "tqmwz"));
  // The new key counts from the next call on, so a key must not be kept between calls.
  app.GetSettings().Set(Common::kTableKeySetting, "other");
  EXPECT_EQ(Utils::TextDecrypt_str(text), Utils::TextDecrypt_str(text, "other"));
  EXPECT_NE(Utils::TextDecrypt_str(text), Utils::TextDecrypt_str(text, "tqmwz"));
}

TEST_F(ScramblerTest, InvalidUtf8GivesEmptyTextAndAnError) {
  engine::LogCapture log;
  // 0xC3 opens a two-byte sequence that 0x28 cannot continue. The valid "ok" before it is dropped
  // too.
  EXPECT_EQ(Utils::TextDecrypt_str("ok \xC3\x28 broken", "tqmwz"), "");
  EXPECT_EQ(log.ErrorCount(), 1);
}

}  // namespace
