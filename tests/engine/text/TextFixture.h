#pragma once
// One text system on the installed Noto fonts for the whole test binary: opening the faces is the
// slow part, and keeping them open between tests is what a game does too.
#include "engine/text/TextSystem.h"
#include "engine/text/Utf8Text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

class TextTest : public ::testing::Test {
 protected:
  static engine::text::TextSystem& Text() {
    static engine::text::TextSystem text;
    return text;
  }
  static engine::text::TextStyle Style(float size, engine::Vec2 box = {}, std::string language = "") {
    engine::text::TextStyle style;
    style.size = size;
    style.box = box;
    style.language = std::move(language);
    return style;
  }
  static engine::text::TextLayout Lay(std::string_view text, const engine::text::TextStyle& style) {
    return *Text().Layout(text, style);
  }
  // The character index where `part` starts inside `text`.
  static int IndexOf(std::string_view text, std::string_view part) {
    const std::u32string all = engine::text::DecodeUtf8(text);
    const std::size_t at = all.find(engine::text::DecodeUtf8(part));
    EXPECT_NE(at, std::u32string::npos) << part;
    return static_cast<int>(at);
  }
  static int Length(std::string_view part) { return static_cast<int>(engine::text::DecodeUtf8(part).size()); }
  // The line's characters as UTF-8.
  static std::string LineText(const engine::text::TextLayout& layout, int line) {
    const engine::text::TextLine& l = layout.lines[line];
    return engine::text::EncodeUtf8(std::u32string_view(layout.text).substr(l.first, l.count));
  }
};
