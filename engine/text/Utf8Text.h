#pragma once
// UTF-8 text to code points and back. Bytes that are not valid UTF-8 become U+FFFD, so broken
// text still shows, visibly marked, instead of vanishing or stopping the layout.
#include <string>
#include <string_view>

namespace engine::text {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

std::u32string DecodeUtf8(std::string_view utf8);
void AppendUtf8(std::string& out, char32_t codePoint);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine::text
