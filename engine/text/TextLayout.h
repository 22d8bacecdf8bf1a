#pragma once
// A laid-out text: its lines, the runs placed on them and where every character is. Pixels, from
// the box's top-left, y down. Characters are the code points of the displayed text (markup
// removed, invalid bytes replaced), so an index means the same here, in runs and in lines.
#include "engine/core/Math.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Script.h"

#include <string>
#include <vector>

namespace engine::text {

// Characters of one face, size, colour and direction on one line, shaped and drawn together.
struct TextRun {
  std::string utf8;  // logical order, as the font shapes it
  FontKey font;
  Script script = Script::Latin;
  bool rightToLeft = false;
  Color color;
  int line = 0;
  int first = 0;  // its characters in the layout's text
  int count = 0;
  float x = 0;  // left edge
  float width = 0;
  float baseline = 0;
};

struct TextLine {
  int first = 0;  // its characters, a newline that ends it included
  int count = 0;
  float top = 0;
  float baseline = 0;
  float height = 0;  // ascent plus descent of its tallest face
  float left = 0;    // the extent of what shows; spaces at the end of the line hang outside it
  float width = 0;
  bool rightToLeft = false;  // its paragraph's direction
};

struct CharBox {
  float left = 0;  // zero width for combining marks, newlines and controls
  float right = 0;
  int line = 0;
  bool rightToLeft = false;
};

struct TextRect {
  float x = 0, y = 0, width = 0, height = 0;
};

// The stretch of one line that a range of characters covers.
struct LineSpan {
  int line = 0;
  float left = 0;
  float right = 0;
};

struct TextLayout {
  std::u32string text;
  std::vector<TextLine> lines;  // at least one, also for empty text
  std::vector<TextRun> runs;    // line by line, each line's from left to right
  std::vector<CharBox> chars;   // one per character of `text`
  float size = 0;               // the style's size, or the one best fit chose
  bool fits = true;             // within the box: no line too wide, not too tall, no word broken
  Vec2 box;

  struct Caret {
    float x = 0;
    int line = 0;
  };
  // Where a caret stands before character `index`; at text.size(), after the last character.
  Caret CaretAt(int index) const;
  // Per line that characters [first, first + count) reach, from the leftmost to the rightmost of
  // them: what an underline (at the line's baseline) or a selection (the line's height) covers.
  std::vector<LineSpan> RangeSpans(int first, int count) const;
  // What shows, over all lines.
  TextRect Bounds() const;
};

}  // namespace engine::text
