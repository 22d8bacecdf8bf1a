/*
 * Lays styled text out in two stages: the size-independent preparation is done once, then one
 * LayoutPass is built for the size asked for, or for each size that best fit tries. A pass opens
 * the fonts, measures the atoms, breaks each paragraph into character ranges and places each range
 * as a line of runs and character boxes. Breaking and placing both read the atom widths, so
 * measuring comes first. Placed lines start at x 0 with y counted from their own top; only the
 * final alignment, which needs all of them, moves them into the box.
 */
#include "engine/text/TextLayouter.h"

#include "engine/text/Language.h"
#include "engine/text/LineBreaks.h"
#include "engine/text/PreparedText.h"
#include "engine/text/Utf8Text.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

namespace engine::text {
namespace {

// Controls take no width and are left out of the shaped string, except the tab, which is both
// measured and written as a space.
bool IsControl(char32_t c) { return c < 0x20 || c == 0x7F; }

// Characters that decide nothing in shaping: a piece of one of them and spaces measures as the
// sum of the glyphs' own advances, without a trip through the shaper.
bool IsPlain(char32_t c) { return IsBreakingSpace(c) || IsControl(c); }

// A line cut inside a word must not split a character from its marks or a conjunct.
bool CanCutBefore(std::u32string_view text, int i) {
  // Reads text[i - 1], so i must be at least 1. U+094D is the Devanagari virama and U+200D the
  // zero-width joiner: both tie the next character to the one before.
  return ScriptOf(text[i]) != Script::Inherited && text[i - 1] != 0x094D && text[i - 1] != 0x200D;
}

// Half-open, in indexes of the whole text rather than of the paragraph.
struct LineRange {
  int begin = 0, end = 0;
};

// Characters of one item and one level inside a line, measured together.
struct Piece {
  int begin = 0, end = 0;
  int item = 0;
  // The level after reordering the line, which can differ from the item's own for spaces at the
  // line's end.
  std::uint8_t level = 0;
  float width = 0;
};

// Pieces [first, end) of a line that form one run.
struct RunPieces {
  // These index the line's vector of pieces, not characters.
  int first = 0, end = 0;
};

// A line's height: the tallest of the faces on it.
struct LineMetrics {
  int ascent = 0, descent = 0, skip = 0;
  void Add(const Font& font) {
    // Each maximum is taken on its own: faces of 20 up and 5 down and of 16 up and 8 down give a
    // line of 20 and 8.
    ascent = std::max(ascent, font.Ascent());
    descent = std::max(descent, font.Descent());
    skip = std::max(skip, font.LineSkip());
  }
};

// One layout of a prepared text at one size.
class LayoutPass {
 public:
  LayoutPass(const PreparedText& p, const TextStyle& style, float size, FontLibrary& fonts)
      : p_(p), style_(style) {
    // Spans with their own size scale along with the style: with a style of 32 tried at 16, a span
    // of 48 becomes 24. The lower bound of 1 avoids dividing by zero.
    const float scale = size / std::max(style.size, 1.f);
    for (const TextItem& item : p.items) {
      const ResolvedStyle& s = p.styles[item.style];
      const int px = std::clamp(static_cast<int>(std::lround(s.size * scale)), 1, TextLayouter::kMaxPixelSize);
      itemFonts_.push_back(fonts.Get({item.face, s.bold, px}));
    }
    const ResolvedStyle& base = p.styles.front();
    const int px = std::clamp(static_cast<int>(std::lround(base.size * scale)), 1, TextLayouter::kMaxPixelSize);
    // Gives a height to lines that hold no characters, so it is needed even when there are no
    // items.
    defaultFont_ = p.items.empty() ? fonts.Get({Face::Sans, base.bold, px}) : itemFonts_.front();
    out_.size = size;
    out_.box = style.box;
    out_.text = p.text;
    out_.chars.resize(p.text.size());
  }

  TextLayout Run() {
    atomWidths_.reserve(p_.atoms.size());
    // Kept in the order of the prepared atoms, so an atom's index finds its width.
    for (const TextAtom& a : p_.atoms) atomWidths_.push_back(Measure(a.begin, a.end, a.item));
    for (const TextParagraph& para : p_.paragraphs) {
      const std::vector<LineRange> lines = BreakLines(para);
      // The flag marks the paragraph's last line, the one that also takes in its newline.
      for (std::size_t i = 0; i < lines.size(); ++i) PlaceLine(para, lines[i], i + 1 == lines.size());
    }
    Align();
    // The result is moved out, so a pass can run only once.
    return std::move(out_);
  }

 private:
  float Advance(const Font& font, char32_t c) const {
    if (c == '\t') return static_cast<float>(font.Advance(' '));
    return IsControl(c) ? 0.f : static_cast<float>(font.Advance(c));
  }

  std::string Utf8(int begin, int end) const {
    std::string s;
    for (int i = begin; i < end; ++i)
      if (!IsControl(p_.text[i]) || p_.text[i] == '\t') AppendUtf8(s, p_.text[i] == '\t' ? U' ' : p_.text[i]);
    return s;
  }

  // Counts characters that matter to shaping and stops at two. "a " has one and is summed from
  // advances; "ab" has two and goes through the shaper, where kerning or joining may change the
  // width. Without a font the width is 0.
  float Measure(int begin, int end, int item) {
    Font* font = itemFonts_[item].get();
    if (!font) return 0;
    int shaped = 0;
    for (int i = begin; i < end && shaped < 2; ++i) shaped += IsPlain(p_.text[i]) ? 0 : 1;
    if (shaped >= 2)
      return static_cast<float>(font->Measure(Utf8(begin, end), p_.items[item].script, p_.items[item].level % 2 == 1));
    float w = 0;
    for (int i = begin; i < end; ++i) w += Advance(*font, p_.text[i]);
    return w;
  }

  // Each character's share of its atom's width, in proportion to the glyphs' own advances.
  void Shares(int begin, int end, int item, float width, std::vector<float>& out) const {
    out.assign(end - begin, 0.f);
    const Font* font = itemFonts_[item].get();
    if (font)
      for (int i = begin; i < end; ++i) out[i - begin] = Advance(*font, p_.text[i]);
    const float sum = std::accumulate(out.begin(), out.end(), 0.f);
    // Shaping can make the total differ from the summed advances: 10 and 30 in a width of 36
    // become 9 and 27. If no character has an advance, the width is split evenly.
    for (float& w : out) w = sum > 0 ? w * width / sum : width / static_cast<float>(out.size());
  }

  // Counts back from the atom's end and stops at the first character that is not a breaking space.
  float TrailingSpaces(int atom) const {
    const TextAtom& a = p_.atoms[atom];
    const Font* font = itemFonts_[a.item].get();
    float w = 0;
    for (int i = a.end; i > a.begin && IsBreakingSpace(p_.text[i - 1]); --i) w += font ? Advance(*font, p_.text[i - 1]) : 0.f;
    return w;
  }

  std::vector<LineRange> BreakLines(const TextParagraph& para) {
    const float maxWidth = style_.box.x;
    // One range covers the whole paragraph when nothing limits its width, and an empty paragraph
    // still yields its line.
    if (!style_.wrap || maxWidth <= 0 || para.firstAtom == para.endAtom) return {{para.begin, para.end}};
    std::vector<LineRange> lines;
    int lineStart = para.begin;
    float lineWidth = 0;
    for (int a = para.firstAtom; a < para.endAtom;) {
      // Atoms up to the next break opportunity form a segment that moves as one, for example a
      // word whose colour changes in the middle.
      int b = a + 1;
      while (b < para.endAtom && !p_.atoms[b].breakBefore) ++b;
      const float width = std::accumulate(atomWidths_.begin() + a, atomWidths_.begin() + b, 0.f);
      // Spaces at the end may hang past the box, so only the visible part has to fit. With 60 of
      // 100 used, a segment of 45 with 6 of trailing space stays, as 60 + 39 is 99, though the
      // line's width then grows to 105.
      const float visible = width - TrailingSpaces(b - 1);
      const int segStart = p_.atoms[a].begin;
      // The first test keeps a segment that already starts its line from pushing an empty line
      // before it.
      if (lineStart < segStart && lineWidth + visible > maxWidth) {
        lines.push_back({lineStart, segStart});
        lineStart = segStart;
        lineWidth = 0;
      }
      // Tested after the wrap above, so an overlong segment gets a line of its own before it is
      // cut.
      if (lineStart == segStart && visible > maxWidth) {
        lineWidth = CutSegment(a, b, maxWidth, lines, lineStart);
      } else {
        lineWidth += width;
      }
      a = b;
    }
    lines.push_back({lineStart, para.end});
    return lines;
  }

  // A segment wider than the whole line goes onto as many lines as it needs, cut between
  // characters; returns the width left on the last of them.
  float CutSegment(int a, int b, float maxWidth, std::vector<LineRange>& lines, int& lineStart) {
    // A cut word counts as not fitting even if the resulting lines are narrow enough, which makes
    // best fit turn this size down.
    out_.fits = false;
    float x = 0;
    std::vector<float> shares;
    for (int atom = a; atom < b; ++atom) {
      const TextAtom& at = p_.atoms[atom];
      Shares(at.begin, at.end, at.item, atomWidths_[atom], shares);
      for (int i = at.begin; i < at.end; ++i) {
        const float w = shares[i - at.begin];
        // Requiring i > lineStart leaves at least one character on a line, so a box narrower than
        // a character still ends the loop. With shares of 40 and a width of 100, the third
        // character would reach 120 and starts the next line. Spaces are not cut before; they
        // hang.
        if (i > lineStart && x + w > maxWidth && !IsBreakingSpace(p_.text[i]) && CanCutBefore(p_.text, i)) {
          lines.push_back({lineStart, i});
          lineStart = i;
          x = 0;
        }
        x += w;
      }
    }
    return x;
  }

  // The pieces of a line in logical order: atoms cut at the line's ends and where the levels
  // after reordering change (spaces at the line's end take the paragraph's level).
  std::vector<Piece> Pieces(const TextParagraph& para, LineRange line, const std::vector<std::uint8_t>& levels) {
    std::vector<Piece> pieces;
    // Finds the first atom that ends after the line's start, which relies on atoms being in text
    // order.
    auto first = std::lower_bound(p_.atoms.begin() + para.firstAtom, p_.atoms.begin() + para.endAtom, line.begin,
                                  [](const TextAtom& a, int pos) { return a.end <= pos; });
    for (auto it = first; it != p_.atoms.begin() + para.endAtom && it->begin < line.end; ++it) {
      const int atom = static_cast<int>(it - p_.atoms.begin());
      const int begin = std::max(it->begin, line.begin);
      const int end = std::min(it->end, line.end);
      for (int s = begin; s < end;) {
        int e = s + 1;
        while (e < end && levels[e - line.begin] == levels[s - line.begin]) ++e;
        // An untouched atom keeps its measured width; a part of one is measured anew, since
        // shaping can differ once it is cut.
        const bool whole = s == it->begin && e == it->end;
        pieces.push_back({s, e, it->item, levels[s - line.begin], whole ? atomWidths_[atom] : Measure(s, e, it->item)});
        s = e;
      }
    }
    return pieces;
  }

  // Neighbouring pieces of one item and level, in logical order, listed in visual order: a run's
  // characters stay together when the line is reordered, as they share one level.
  std::vector<RunPieces> VisualRuns(const std::vector<Piece>& pieces, LineRange line, const std::vector<int>& visual) {
    std::vector<RunPieces> logical;
    // Maps a character's offset in the line to its logical run, so that the visual order of
    // characters can be turned into an order of runs.
    std::vector<int> runOfChar(line.end - line.begin, 0);
    for (int i = 0; i < static_cast<int>(pieces.size()); ++i) {
      const bool joins = i > 0 && pieces[i].item == pieces[i - 1].item && pieces[i].level == pieces[i - 1].level;
      if (joins) {
        logical.back().end = i + 1;
      } else {
        logical.push_back({i, i + 1});
      }
      for (int c = pieces[i].begin; c < pieces[i].end; ++c) runOfChar[c - line.begin] = static_cast<int>(logical.size()) - 1;
    }
    std::vector<RunPieces> ordered;
    int last = -1;
    for (int v : visual) {
      // A run is listed when its first character turns up. Runs 0 0 1 1 1 2 visited in the order 0
      // 1 4 3 2 5 give 0, 1, 2.
      if (runOfChar[v] == last) continue;
      last = runOfChar[v];
      ordered.push_back(logical[last]);
    }
    return ordered;
  }

  // Adds the run at `x` and places its characters: within each piece, by their glyphs' advances.
  void PlaceRun(const std::vector<Piece>& pieces, RunPieces span, int lineIndex, float x, LineMetrics& metrics) {
    const Piece& head = pieces[span.first];
    const TextItem& item = p_.items[head.item];
    TextRun& run = out_.runs.emplace_back();
    run.first = head.begin;
    run.count = pieces[span.end - 1].end - head.begin;
    run.utf8 = Utf8(run.first, run.first + run.count);
    run.script = item.script;
    run.rightToLeft = head.level % 2 == 1;
    run.color = p_.styles[item.style].color;
    run.line = lineIndex;
    run.x = x;
    for (int i = span.first; i < span.end; ++i) run.width += pieces[i].width;
    if (const Font* font = itemFonts_[head.item].get()) {
      run.font = {item.face, p_.styles[item.style].bold, font->PixelSize()};
      // Only faces used on the line count towards its height.
      metrics.Add(*font);
    }
    float advance = 0;  // logical, from the run's starting edge
    std::vector<float> shares;
    for (int i = span.first; i < span.end; ++i) {
      const Piece& piece = pieces[i];
      Shares(piece.begin, piece.end, piece.item, piece.width, shares);
      for (int c = piece.begin; c < piece.end; ++c) {
        const float w = shares[c - piece.begin];
        CharBox& box = out_.chars[c];
        box.line = lineIndex;
        box.rightToLeft = run.rightToLeft;
        // Right to left, the first logical character sits at the right edge: in a run at 100 of
        // width 50, a first character 10 wide spans 140 to 150.
        box.left = run.rightToLeft ? x + run.width - advance - w : x + advance;
        box.right = box.left + w;
        advance += w;
      }
    }
  }

  void PlaceLine(const TextParagraph& para, LineRange line, bool lastOfParagraph) {
    const int lineIndex = static_cast<int>(out_.lines.size());
    const int count = line.end - line.begin;
    BidiParagraph::LineOrder order;
    if (para.bidi.NeedsReordering()) {
      // Bidi positions count from the paragraph's start, while line ranges count from the text's
      // start.
      order = para.bidi.LineVisualOrder(line.begin - para.begin, line.end - para.begin);
    } else {
      order.visual.resize(count);
      std::iota(order.visual.begin(), order.visual.end(), 0);
      order.levels.assign(count, 0);
    }
    const std::vector<Piece> pieces = Pieces(para, line, order.levels);
    LineMetrics metrics;
    float x = 0;
    for (RunPieces span : VisualRuns(pieces, line, order.visual)) {
      PlaceRun(pieces, span, lineIndex, x, metrics);
      x += out_.runs.back().width;
    }
    // An empty line has no run to give it a height, so the default font does.
    if (pieces.empty() && defaultFont_) metrics.Add(*defaultFont_);

    TextLine& l = out_.lines.emplace_back();
    l.first = line.begin;
    l.count = count + (lastOfParagraph && para.end < static_cast<int>(p_.text.size()) ? 1 : 0);
    l.rightToLeft = para.bidi.RightToLeft();
    // Sums boxes that PlaceRun has filled in, so this has to follow the loop over the runs.
    float hang = 0;
    for (int c = line.end; c > line.begin && IsBreakingSpace(p_.text[c - 1]); --c)
      hang += out_.chars[c - 1].right - out_.chars[c - 1].left;
    // In a right-to-left line the trailing spaces lie at the left: a total of 110 with 10 hanging
    // shows from 10 with a width of 100.
    l.left = l.rightToLeft ? hang : 0;
    l.width = std::max(0.f, x - hang);
    l.height = static_cast<float>(metrics.ascent + metrics.descent);
    l.baseline = static_cast<float>(metrics.ascent);
    // The distance to the next line's top; before the style's spacing is applied it is at least
    // the line's own height.
    pitch_.push_back(static_cast<float>(std::max(metrics.skip, metrics.ascent + metrics.descent)) * style_.lineSpacing);
    // The newline belongs to no piece, so its zero-width box is set here, at the edge where the
    // line's text ends.
    if (l.count > count) {
      CharBox& newline = out_.chars[line.end];
      newline.line = lineIndex;
      newline.rightToLeft = l.rightToLeft;
      newline.left = newline.right = l.rightToLeft ? l.left : l.left + l.width;
    }
  }

  HAlign Resolved(HAlign align, bool rightToLeft) const {
    if (align != HAlign::Start) return align;
    return rightToLeft ? HAlign::Right : HAlign::Left;
  }

  // Moves the line and its character boxes, newline included; runs are moved separately by Align.
  void ShiftLine(int index, float dx, float dy) {
    TextLine& l = out_.lines[index];
    l.left += dx;
    l.top += dy;
    l.baseline += dy;
    for (int c = l.first; c < l.first + l.count; ++c) {
      out_.chars[c].left += dx;
      out_.chars[c].right += dx;
    }
  }

  void Align() {
    if (out_.lines.empty()) {
      TextLine& l = out_.lines.emplace_back();
      // With no paragraph to take a direction from, the style's language decides.
      l.rightToLeft = ParseLanguage(style_.language).rightToLeft;
      if (defaultFont_) {
        l.height = static_cast<float>(defaultFont_->Ascent() + defaultFont_->Descent());
        l.baseline = static_cast<float>(defaultFont_->Ascent());
      }
      // The stacking loop below reads one pitch per line, so this line needs one too.
      pitch_.push_back(l.height);
    }
    float widest = 0;
    for (const TextLine& l : out_.lines) widest = std::max(widest, l.width);
    // Without a box width, lines align against the widest of them.
    const float alignWidth = style_.box.x > 0 ? style_.box.x : widest;
    float top = 0;
    for (std::size_t i = 0; i < out_.lines.size(); ++i) {
      out_.lines[i].top = top;
      out_.lines[i].baseline += top;
      top += pitch_[i];
    }
    const TextLine& last = out_.lines.back();
    const float height = last.top + last.height;
    float dy = 0;
    // Text taller than the box gets a negative shift: 120 in a box of 100 moves up by 10 and
    // sticks out equally at both ends.
    if (style_.box.y > 0 && style_.valign == VAlign::Middle) dy = std::round((style_.box.y - height) / 2);
    if (style_.box.y > 0 && style_.valign == VAlign::Bottom) dy = std::round(style_.box.y - height);
    std::vector<float> dx(out_.lines.size());
    for (std::size_t i = 0; i < out_.lines.size(); ++i) {
      const TextLine& l = out_.lines[i];
      // Brings the visible extent to 0 first. Aligned right in a box of 200, a line with left 10
      // and width 100 shifts by -10 + 100 = 90 and ends at 200.
      dx[i] = -l.left;
      switch (Resolved(style_.align, l.rightToLeft)) {
        case HAlign::Right: dx[i] += alignWidth - l.width; break;
        case HAlign::Center: dx[i] += std::round((alignWidth - l.width) / 2); break;
        default: break;
      }
      ShiftLine(static_cast<int>(i), dx[i], dy);
    }
    for (TextRun& run : out_.runs) {
      run.x += dx[run.line];
      // Read after ShiftLine, so it includes both the line's top and the vertical shift.
      run.baseline = out_.lines[run.line].baseline;
    }
    // The small tolerance absorbs rounding in the summed widths. These tests only ever clear the
    // flag, so a cut word recorded earlier still counts.
    if (style_.box.x > 0 && widest > style_.box.x + 0.01f) out_.fits = false;
    if (style_.box.y > 0 && height > style_.box.y + 0.01f) out_.fits = false;
  }

  const PreparedText& p_;
  const TextStyle& style_;
  // One per prepared item, in the same order; an entry may be null, which the measuring and
  // placing code checks for.
  std::vector<std::shared_ptr<Font>> itemFonts_;
  std::shared_ptr<Font> defaultFont_;
  std::vector<float> atomWidths_;
  std::vector<float> pitch_;
  TextLayout out_;
};

}  // namespace

TextLayout TextLayouter::Layout(const std::vector<TextSpan>& spans, const TextStyle& style) {
  const PreparedText prepared(spans, style, fonts_);
  if (style.bestFitMax <= 0) return LayOutAt(prepared, style, style.size);
  // Best fit leaves a little of the box's height free above and below the lines, so that tall
  // faces (Arabic, the CJK faces) never touch the box's edges.
  const auto roomy = [&style](const TextLayout& layout) {
    // With an unbounded height there is no room to keep free, so fitting is enough.
    if (!layout.fits || style.box.y <= 0) return layout.fits;
    const float height = layout.lines.back().top + layout.lines.back().height - layout.lines.front().top;
    // With kBestFitRoom at 0.05, a box 100 high accepts lines up to 90 high in all.
    return height <= style.box.y * (1 - 2 * kBestFitRoom);
  };
  int lo = std::max(1, style.bestFitMin);
  int hi = std::max(lo, style.bestFitMax);
  TextLayout best = LayOutAt(prepared, style, static_cast<float>(lo));
  // The smallest size is returned even when it does not fit, as there is nothing smaller to try.
  if (!best.fits) return best;
  while (lo < hi) {
    // Rounds up so that the range always shrinks: for 10 and 11 it tries 11, where rounding down
    // would try 10 again without end. The search assumes that sizes below a fitting one fit too,
    // and `best` stays the layout at `lo`.
    const int mid = (lo + hi + 1) / 2;
    TextLayout trial = LayOutAt(prepared, style, static_cast<float>(mid));
    if (roomy(trial)) {
      best = std::move(trial);
      lo = mid;
    } else {
      hi = mid - 1;
    }
  }
  return best;
}

TextLayout TextLayouter::LayOutAt(const PreparedText& prepared, const TextStyle& style, float size) {
  return LayoutPass(prepared, style, size, fonts_).Run();
}

}  // namespace engine::text
