/*
 * Caches whole labels by text, markup and style. A miss parses the markup if it is rich, lays the
 * text out and stores the label without an image; the first Render draws the image into that same
 * label, and later calls that find it return it as it is. Callers get shared pointers, so a label
 * they hold outlives its eviction from the cache.
 */
#include "engine/text/TextSystem.h"

#include "engine/core/LazyInstance.h"
#include "engine/text/RichText.h"

#include <bit>
#include <functional>

namespace engine::text {
namespace {

void Mix(std::size_t& h, std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); }
std::size_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }

std::size_t Cost(const TextLabel& label) {
  std::size_t bytes = sizeof(TextLabel) + label.layout.chars.size() * (sizeof(CharBox) + sizeof(char32_t)) +
                      label.layout.lines.size() * sizeof(TextLine);
  for (const TextRun& r : label.layout.runs) bytes += sizeof(TextRun) + r.utf8.size();
  if (label.image.texture) bytes += label.image.texture->Pixels().size();
  return bytes;
}

}  // namespace

std::size_t TextSystem::KeyHash::operator()(const KeyView& k) const {
  const TextStyle& s = k.style;
  std::size_t h = std::hash<std::string_view>()(k.text);
  for (std::size_t v : {Bits(s.size), Bits(s.color.r), Bits(s.color.g), Bits(s.color.b), Bits(s.color.a),
                        Bits(s.lineSpacing), Bits(s.box.x), Bits(s.box.y), std::hash<std::string>()(s.language)})
    Mix(h, v);
  Mix(h, static_cast<std::size_t>(s.bestFitMin) * 4096 + static_cast<std::size_t>(s.bestFitMax));
  // Each field has bits of its own, so different combinations mix in different values: Right,
  // Bottom, bold and wrapped give 48 + 8 + 2 + 1 = 59, below the 64 that marks rich text.
  Mix(h, static_cast<std::size_t>(s.align) * 16 + static_cast<std::size_t>(s.valign) * 4 + (s.bold ? 2 : 0) +
             (s.wrap ? 1 : 0) + (k.markup == Markup::Rich ? 64 : 0));
  return h;
}

TextSystem& TextSystem::Get() {
  return LazyInstance<TextSystem>::Get([] { return new TextSystem(); });
}

TextSystem::TextSystem(FontLocator locator, TextCacheLimits limits)
    : fonts_(std::move(locator), limits.openFonts),
      layouter_(fonts_),
      rasterizer_(fonts_, limits.runBytes),
      labels_(limits.labelBytes) {}

TextSystem::Entry& TextSystem::Find(std::string_view text, const TextStyle& style, Markup markup) {
  // The lookup goes through a view, so a hit copies neither the text nor the style into a key.
  if (Entry* found = labels_.Find(KeyView{text, markup, style})) return *found;
  std::vector<TextSpan> spans;
  if (markup == Markup::Rich) {
    spans = ParseRichText(text);
  } else {
    spans.emplace_back().text = text;
  }
  auto label = std::make_shared<TextLabel>();
  label->layout = layouter_.Layout(spans, style);
  ++laidOut_;
  const std::size_t cost = Cost(*label);
  return labels_.Put(Key{std::string(text), markup, style}, Entry{std::move(label)}, cost);
}

std::shared_ptr<const TextLayout> TextSystem::Layout(std::string_view text, const TextStyle& style, Markup markup) {
  const Entry& entry = Find(text, style, markup);
  // Points at the layout but shares ownership of the whole label, which keeps the layout alive.
  return {entry.label, &entry.label->layout};
}

std::shared_ptr<const TextLabel> TextSystem::Render(std::string_view text, const TextStyle& style, Markup markup) {
  Entry& entry = Find(text, style, markup);
  if (entry.drawn) return entry.label;
  entry.label->image = rasterizer_.Draw(entry.label->layout);
  // Set even when the image has no texture, so text that shows nothing is not drawn again on the
  // next call.
  entry.drawn = true;
  // Put again: the texture now counts against the bound.
  Entry drawn = entry;
  const std::size_t cost = Cost(*drawn.label);
  return labels_.Put(Key{std::string(text), markup, style}, std::move(drawn), cost).label;
}

void TextSystem::ClearCaches() {
  labels_.Clear();
  rasterizer_.Clear();
}

}  // namespace engine::text
