/*
 * Parses markup in three passes. Tokenize cuts it into plain text and well-formed tags, MatchTags
 * marks the tags that have a partner, and ParseRichText walks the tokens with a stack of colors, a
 * stack of sizes and a count of open bold tags. Tokens are views into the markup, while the spans
 * take copies of the text.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string>

namespace engine::text {
namespace {

enum class Kind { Text, Color, Size, Bold };

struct Token {
  Kind kind = Kind::Text;
  bool closing = false;
  std::string_view raw;
  Color color;
  float size = 0;
  bool matched = false;
};

// Longer than this between '<' and '>' is not a tag: keeps scanning linear on text full of '<'.
constexpr std::size_t kMaxTagLength = 40;
constexpr float kMaxTagSize = 1000;

std::optional<float> ParseSize(std::string_view v) {
  float size = 0;
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), size);
  // The number must fill the whole value, so "12px" is refused at the 'p'. Writing `!(size > 0)`
  // also refuses NaN, which from_chars can parse and which would pass a `size <= 0` test.
  if (ec != std::errc() || end != v.data() + v.size() || !(size > 0) || size > kMaxTagSize) return std::nullopt;
  return size;
}

// A known tag at the start of `s` (which starts with '<'), or nothing.
std::optional<Token> ParseTag(std::string_view s) {
  const std::size_t gt = s.find('>');
  if (gt == std::string_view::npos || gt > kMaxTagLength) return std::nullopt;
  Token t;
  t.raw = s.substr(0, gt + 1);
  std::string body(s.substr(1, gt - 1));
  std::string lower = body;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  t.closing = !lower.empty() && lower[0] == '/';
  if (lower == "b" || lower == "/b") {
    t.kind = Kind::Bold;
  } else if (lower == "/color") {
    t.kind = Kind::Color;
  } else if (lower == "/size") {
    t.kind = Kind::Size;
  } else if (lower.starts_with("color=")) {
    auto color = ParseHexColor(std::string_view(body).substr(6));
    if (!color) return std::nullopt;
    t.kind = Kind::Color;
    t.color = *color;
  } else if (lower.starts_with("size=")) {
    auto size = ParseSize(std::string_view(body).substr(5));
    if (!size) return std::nullopt;
    t.kind = Kind::Size;
    t.size = *size;
  } else {
    return std::nullopt;
  }
  return t;
}

std::vector<Token> Tokenize(std::string_view markup) {
  std::vector<Token> tokens;
  std::size_t textStart = 0;
  auto flush = [&](std::size_t end) {
    if (end <= textStart) return;
    Token& text = tokens.emplace_back();
    text.raw = markup.substr(textStart, end - textStart);
  };
  for (std::size_t i = 0; i < markup.size(); ++i) {
    if (markup[i] != '<') continue;
    auto tag = ParseTag(markup.substr(i));
    // The '<' stays part of the running text, because `textStart` has not moved.
    if (!tag) continue;
    flush(i);
    tokens.push_back(*tag);
    // Lands on the tag's '>', and the loop's increment steps over it. In "a<b>c" the tag starts at
    // 1 and is 3 long, so `i` becomes 3 and the next text starts at 4.
    i += tag->raw.size() - 1;
    textStart = i + 1;
  }
  flush(markup.size());
  return tokens;
}

// Pairs every closing tag with the innermost open tag of its kind; the rest stay text.
void MatchTags(std::vector<Token>& tokens) {
  // One stack per kind, indexed by the enum's value, so a new kind needs a larger array. Separate
  // stacks let tags of different kinds cross: in "<b><size=20></b></size>" both pairs match.
  std::vector<std::size_t> open[4];
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    Token& t = tokens[i];
    if (t.kind == Kind::Text) continue;
    auto& stack = open[static_cast<int>(t.kind)];
    if (!t.closing) {
      stack.push_back(i);
    } else if (!stack.empty()) {
      // In "<b><b>x</b>" the closing tag takes the second "<b>", and the first is shown as
      // written.
      tokens[stack.back()].matched = true;
      t.matched = true;
      stack.pop_back();
    }
  }
}

}  // namespace

std::optional<Color> ParseHexColor(std::string_view v) {
  if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
  if (v.empty() || v[0] != '#' || (v.size() != 7 && v.size() != 9)) return std::nullopt;
  float channels[4] = {1, 1, 1, 1};
  // With 7 characters `i` runs from 0 to 2 and alpha keeps its default of 1; with 9 it reaches 3
  // and sets alpha. The digits "80" give 128 / 255, about 0.5.
  for (std::size_t i = 0; i * 2 + 1 < v.size(); ++i) {
    unsigned value = 0;
    const char* first = v.data() + 1 + i * 2;
    auto [end, ec] = std::from_chars(first, first + 2, value, 16);
    // from_chars stops at the first character that is not a hex digit, so "1G" parses as 1 but
    // ends early and is refused here.
    if (ec != std::errc() || end != first + 2) return std::nullopt;
    channels[i] = static_cast<float>(value) / 255.f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::vector<TextSpan> ParseRichText(std::string_view markup) {
  std::vector<Token> tokens = Tokenize(markup);
  MatchTags(tokens);
  std::vector<TextSpan> spans;
  std::vector<Color> colors;
  std::vector<float> sizes;
  int bold = 0;
  for (const Token& t : tokens) {
    if (t.kind == Kind::Text || !t.matched) {
      TextSpan style;
      if (!colors.empty()) style.color = colors.back();
      if (!sizes.empty()) style.size = sizes.back();
      style.bold = bold > 0;
      // Neighbouring tokens of equal style join one span, so an unmatched tag merges with the text
      // around it.
      if (spans.empty() || spans.back().color != style.color || spans.back().size != style.size ||
          spans.back().bold != style.bold)
        spans.push_back(std::move(style));
      spans.back().text += t.raw;
      continue;
    }
    // The stack cannot be empty here: only matched tags get this far, and the opening partner of a
    // closing tag was pushed earlier.
    if (t.kind == Kind::Color && t.closing) colors.pop_back();
    if (t.kind == Kind::Color && !t.closing) colors.push_back(t.color);
    if (t.kind == Kind::Size && t.closing) sizes.pop_back();
    if (t.kind == Kind::Size && !t.closing) sizes.push_back(t.size);
    // A count rather than a flag keeps the 'z' bold in "<b>x<b>y</b>z</b>", where the inner
    // closing tag brings it from 2 to 1.
    if (t.kind == Kind::Bold) bold += t.closing ? -1 : 1;
  }
  return spans;
}

}  // namespace engine::text
