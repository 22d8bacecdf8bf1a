#pragma once
// The part of laying out a text that does not depend on its size: characters and their styles,
// paragraphs with their bidirectional levels and line-break opportunities, and the items (runs
// of one face, script, level and style) cut into atoms, the pieces between break opportunities.
// Best fit measures the same prepared text at several sizes.
#include "engine/text/Bidi.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextStyle.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine::text {

struct ResolvedStyle {
  Color color;
  float size = 0;  // pixels per em before best fit scales it
  bool bold = false;
  bool operator==(const ResolvedStyle&) const = default;
};

struct TextItem {
  int begin = 0, end = 0;
  Face face = Face::Sans;
  Script script = Script::Latin;
  std::uint8_t level = 0;  // odd: right to left
  int style = 0;
};

struct TextAtom {
  int begin = 0, end = 0;
  int item = 0;
  bool breakBefore = false;  // a line may start at `begin`
};

struct TextParagraph {
  int begin = 0, end = 0;  // without the newline that ends it
  BidiParagraph bidi;
  int firstAtom = 0, endAtom = 0;
};

class PreparedText {
 public:
  PreparedText(const std::vector<TextSpan>& spans, const TextStyle& style, FontLibrary& fonts);

  std::u32string text;
  std::vector<ResolvedStyle> styles;
  std::vector<TextItem> items;
  std::vector<TextAtom> atoms;
  std::vector<TextParagraph> paragraphs;

 private:
  void AddParagraph(int begin, int end, const std::vector<int>& styleOf, BaseDirection base, Face cjk,
                    FontLibrary& fonts);
};

// Whether a character is a paragraph's end: newlines and the paragraph separator.
bool EndsParagraph(char32_t c);

}  // namespace engine::text
