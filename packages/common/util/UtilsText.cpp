/*
 * Parses numbers and colours from text and passes strings through the XOR scrambler. The public
 * number functions differ only in the type and the wording they give ParseNumber, so they accept
 * and refuse text by the same rules. HexToColor strips its markers first and then reads two digits
 * per channel. The scrambling functions use the key they are given, or read the setting through
 * TableKey.
 */
#include "packages/common/util/CommonSettings.h"
#include "packages/common/util/TextScrambler.h"
#include "packages/common/util/Utils.h"

#include <charconv>
#include <string>

namespace Common {
namespace {

// The whole text (less surrounding blanks and one leading '+') as a number of kind N.
template <typename N>
N ParseNumber(std::string_view text, const char* what) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  std::string_view digits = text;
  // from_chars refuses a leading '+', so it is dropped here. In "+-5" it is kept so that the text
  // still fails, and a lone "+" fails as well.
  if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-') digits.remove_prefix(1);
  N value{};
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // This test comes first, so an oversized number is reported as out of range even when other
  // characters follow it.
  if (ec == std::errc::result_out_of_range) {
    throw std::out_of_range(fmt::format("\"{0}\" does not fit in a {1}", text, what));
  }
  // from_chars stops at the first character it cannot use: "12abc" yields 12 with end at 'a', and
  // comparing end with the text's end refuses it.
  if (ec != std::errc() || end != digits.data() + digits.size() || digits.empty()) {
    throw std::invalid_argument(fmt::format("\"{0}\" is not a {1}", text, what));
  }
  return value;
}

// One pass over the input, so a match formed by a removal stays: taking "0x" out of "00xx" leaves
// "0x". The part must not be empty, or the index would never advance.
std::string RemoveAll(std::string_view text, std::string_view part) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    if (text.substr(i, part.size()) == part) {
      i += part.size();
    } else {
      out += text[i++];
    }
  }
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Needs two characters from `at` on. "80" gives 128 / 255, about 0.502.
float HexByte(const std::string& text, std::size_t at) {
  int high = HexDigit(text[at]);
  int low = HexDigit(text[at + 1]);
  if (high < 0 || low < 0) throw std::invalid_argument(fmt::format("\"{0}\" is not a hexadecimal colour", text));
  return static_cast<float>(high * 16 + low) / 255.f;
}

}  // namespace

// Default arguments are evaluated at each call, so every call that leaves the key out reads the
// setting again and needs a current App.
std::string Utils::TableKey() {
  return engine::App::Current().GetSettings().Get(kTableKeySetting);
}

std::u16string Utils::TextEncrypt(std::string_view content, const std::string& secretKey) {
  return TextScrambler::Scramble(TextScrambler::ToUtf16(content), TextScrambler::ToUtf16(secretKey));
}

std::u16string Utils::TextDecrypt(std::string_view msg, const std::string& secretKey) {
  // XOR with the same key undoes itself, so decrypting is the same operation as encrypting.
  return TextEncrypt(msg, secretKey);
}

std::string Utils::TextDecrypt_str(std::string_view msg, const std::string& secretKey) {
  return TextScrambler::ScrambleUtf8(msg, secretKey);
}

engine::Color Utils::HexToColor(std::string_view hex) {
  const std::string text = RemoveAll(RemoveAll(hex, "0x"), "#");
  if (text.size() < 6) throw std::invalid_argument(fmt::format("\"{0}\" is too short for a colour", hex));
  // Only a length of exactly 8 carries alpha; with any other accepted length alpha is 1 and
  // characters past the sixth are ignored. "#FF8000" gives 1, 0.502, 0 and alpha 1.
  const float alpha = text.size() == 8 ? HexByte(text, 6) : 1.f;
  return {HexByte(text, 0), HexByte(text, 2), HexByte(text, 4), alpha};
}

std::int32_t Utils::ToInt(std::string_view go) { return ParseNumber<std::int32_t>(go, "32-bit whole number"); }

float Utils::ToFloat(std::string_view go) { return ParseNumber<float>(go, "number"); }

double Utils::ToDouble(std::string_view go) { return ParseNumber<double>(go, "number"); }

std::int64_t Utils::Tolong(std::string_view value) { return ParseNumber<std::int64_t>(value, "64-bit whole number"); }

BigInt Utils::ToBigInt(std::int32_t value) { return BigInt(value); }

}  // namespace Common
