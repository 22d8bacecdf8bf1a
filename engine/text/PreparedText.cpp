/*
 * Cuts styled spans into the units that layout measures. The constructor joins the decoded spans
 * into one string with a style index per character, settles the base direction and CJK face for
 * the whole text, and passes each paragraph to AddParagraph. That method resolves scripts, levels,
 * breaks and faces, then appends items and atoms whose positions count from the start of the whole
 * text.
 */
#include "engine/text/PreparedText.h"

#include "engine/text/Language.h"
#include "engine/text/LineBreaks.h"
#include "engine/text/Utf8Text.h"

#include <algorithm>

namespace engine::text {
namespace {

bool Strong(Script s) { return s != Script::Common && s != Script::Inherited; }

// Common and inherited characters take the script before them; those at the start, the first
// script after them; a paragraph of digits and punctuation only is Latin.
std::vector<Script> ResolveScripts(std::u32string_view p) {
  std::vector<Script> out(p.size());
  Script last = Script::Common;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Script s = ScriptOf(p[i]);
    if (Strong(s)) last = s;
    out[i] = Strong(s) ? s : last;
  }
  Script next = Script::Latin;
  // Only characters before the first strong script are still unresolved, and walking backwards
  // hands them that script. For '1', an Arabic letter, '2' the first pass gives Common, Arabic,
  // Arabic, and this one makes the '1' Arabic.
  for (std::size_t i = p.size(); i-- > 0;) {
    if (Strong(out[i])) next = out[i];
    else out[i] = next;
  }
  return out;
}

}  // namespace

bool EndsParagraph(char32_t c) { return c == '\n' || c == 0x2029; }

PreparedText::PreparedText(const std::vector<TextSpan>& spans, const TextStyle& style, FontLibrary& fonts) {
  std::vector<int> styleOf;
  for (const TextSpan& span : spans) {
    const ResolvedStyle resolved{span.color.value_or(style.color), span.size.value_or(style.size), span.bold || style.bold};
    // Equal styles share one index (red, plain, red gives 0, 1, 0), so AddParagraph can compare
    // styles by index alone.
    auto found = std::find(styles.begin(), styles.end(), resolved);
    const int index = static_cast<int>(found - styles.begin());
    if (found == styles.end()) styles.push_back(resolved);
    const std::u32string chars = DecodeUtf8(span.text);
    text += chars;
    styleOf.insert(styleOf.end(), chars.size(), index);
  }
  if (styles.empty()) styles.push_back({style.color, style.size, style.bold});
  const LanguageHint hint = ParseLanguage(style.language);
  const BaseDirection base = hint.rightToLeft ? BaseDirection::RightToLeft : BaseDirection::Auto;
  const Face cjk = CjkFace(hint, text);
  int begin = 0;
  // The extra step past the end closes the last paragraph: "a\n" gives [0, 1) and the empty [2,
  // 2), and an empty text gives one empty paragraph.
  for (int i = 0; i <= static_cast<int>(text.size()); ++i) {
    if (i < static_cast<int>(text.size()) && !EndsParagraph(text[i])) continue;
    AddParagraph(begin, i, styleOf, base, cjk, fonts);
    begin = i + 1;
  }
}

void PreparedText::AddParagraph(int begin, int end, const std::vector<int>& styleOf, BaseDirection base, Face cjk,
                                FontLibrary& fonts) {
  const std::u32string_view p = std::u32string_view(text).substr(begin, end - begin);
  TextParagraph& para = paragraphs.emplace_back(TextParagraph{begin, end, BidiParagraph(p, base)});
  para.firstAtom = static_cast<int>(atoms.size());
  const std::vector<Script> scripts = ResolveScripts(p);
  const std::vector<bool> breaks = LineBreakOpportunities(p);
  Face face = Face::Sans;
  for (int i = 0; i < static_cast<int>(p.size()); ++i) {
    const bool mark = ScriptOf(p[i]) == Script::Inherited;
    // A combining mark stays in its base character's face, so the cluster shapes as one.
    if (!mark || i == 0) face = fonts.Pick(p[i], scripts[i], cjk);
    const TextItem item{begin + i, begin + i + 1, face, scripts[i], para.bidi.Level(i), styleOf[begin + i]};
    // The skipped newline leaves a gap between the last item's end and the next paragraph's start,
    // so an item cannot run across paragraphs.
    const bool sameItem = !items.empty() && items.back().end == item.begin && items.back().face == item.face &&
                          items.back().script == item.script && items.back().level == item.level &&
                          items.back().style == item.style;
    if (sameItem) {
      items.back().end = item.end;
    } else {
      items.push_back(item);
    }
    const int itemIndex = static_cast<int>(items.size()) - 1;
    // A new item starts a new atom even where no break is allowed, which keeps each atom inside
    // one item. In "ab" with a bold 'b' the second atom has `breakBefore` false, so the line must
    // hold the two together.
    if (sameItem && !breaks[i]) {
      atoms.back().end = begin + i + 1;
    } else {
      atoms.push_back({begin + i, begin + i + 1, itemIndex, breaks[i]});
    }
  }
  para.endAtom = static_cast<int>(atoms.size());
}

}  // namespace engine::text
