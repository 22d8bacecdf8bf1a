#pragma once
// Rich-text markup to styled spans: <color=#RRGGBB> or <color=#RRGGBBAA> ... </color>,
// <size=N> ... </size> (N in pixels) and <b> ... </b>, nested in any order. A tag that is malformed,
// unknown, never closed or closed without being opened is not markup: it shows as written.
#include "engine/text/TextStyle.h"

#include <string_view>
#include <vector>

namespace engine::text {

std::vector<TextSpan> ParseRichText(std::string_view markup);

// "#RRGGBB" or "#RRGGBBAA" (hex digits in either case), optionally in double quotes.
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace engine::text
