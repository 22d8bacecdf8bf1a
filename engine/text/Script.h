#pragma once
// The writing systems the text system draws, as far as picking a face and shaping need them.
// Common characters (spaces, digits, punctuation) and inherited ones (combining marks) take the
// script of the text around them.
#include <cstdint>
#include <string_view>

namespace engine::text {

enum class Script : std::uint8_t { Common, Inherited, Latin, Greek, Cyrillic, Arabic, Devanagari, Cjk };

Script ScriptOf(char32_t codePoint);
// The ISO 15924 tag HarfBuzz shapes a run of this script with.
std::string_view ScriptTag(Script script);
// Ideographs, kana and CJK punctuation: a line may break between any two of them.
bool IsCjkBreakable(char32_t codePoint);

}  // namespace engine::text
