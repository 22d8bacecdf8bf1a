#pragma once
// Where a line may end inside a paragraph: after spaces, after a hyphen between letters, and
// between CJK characters, except before closing punctuation and small kana or after opening
// brackets (the usual CJK line-start and line-end rules). Never inside a combining sequence.
#include <string_view>
#include <vector>

namespace engine::text {

// One entry per character: true where a new line may start before that character.
std::vector<bool> LineBreakOpportunities(std::u32string_view paragraph);

// Spaces that may hang past the end of a line instead of pushing it over the width.
bool IsBreakingSpace(char32_t c);

}  // namespace engine::text
