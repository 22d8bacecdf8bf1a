#pragma once
// The text system's front: text (plain or rich-text markup) and a style in, a layout and a texture
// out. Both are cached by (text, markup, style), so a label whose text and style stay the same
// gets the very same layout and texture back, at the cost of one lookup; the caches are bounded.
// Main thread only.
#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextLayouter.h"
#include "engine/text/TextRasterizer.h"
#include "engine/text/TextStyle.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::text {

enum class Markup { Plain, Rich };

struct TextLabel {
  TextLayout layout;
  TextImage image;
};

// Labels on screen are held by their components, so the caches only keep what may come back: a
// few screens' worth. Every board shows new texts (its level, the balance, the rewards), so a
// larger bound only fills over an evening of play.
struct TextCacheLimits {
  std::size_t labelBytes = 4u << 20;  // layouts and their textures
  std::size_t runBytes = 2u << 20;    // rasterised runs
  std::size_t openFonts = 32;
};

class TextSystem {
 public:
  // The current App's, on the system's fonts.
  static TextSystem& Get();

  explicit TextSystem(FontLocator locator = SystemFontLocator(), TextCacheLimits limits = {});

  std::shared_ptr<const TextLayout> Layout(std::string_view text, const TextStyle& style, Markup markup = Markup::Plain);
  // The layout and its texture.
  std::shared_ptr<const TextLabel> Render(std::string_view text, const TextStyle& style, Markup markup = Markup::Plain);

  // Uncached, for spans built by the caller.
  TextLayout LayoutSpans(const std::vector<TextSpan>& spans, const TextStyle& style) { return layouter_.Layout(spans, style); }
  TextImage Draw(const TextLayout& layout) { return rasterizer_.Draw(layout); }

  // Forgets cached labels and runs; open fonts stay.
  void ClearCaches();
  std::size_t LabelsLaidOut() const { return laidOut_; }
  std::size_t RunsRasterised() const { return rasterizer_.Rasterised(); }
  FontLibrary& Fonts() { return fonts_; }

 private:
  struct Key {
    std::string text;
    Markup markup;
    TextStyle style;
  };
  struct KeyView {
    std::string_view text;
    Markup markup;
    const TextStyle& style;
  };
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(const Key& k) const { return (*this)(KeyView{k.text, k.markup, k.style}); }
    std::size_t operator()(const KeyView& k) const;
  };
  struct KeyEqual {
    using is_transparent = void;
    static KeyView View(const Key& k) { return {k.text, k.markup, k.style}; }
    static const KeyView& View(const KeyView& k) { return k; }
    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const {
      const KeyView& x = View(a);
      const KeyView& y = View(b);
      return x.markup == y.markup && x.text == y.text && x.style == y.style;
    }
  };
  struct Entry {
    std::shared_ptr<TextLabel> label;
    bool drawn = false;
  };

  Entry& Find(std::string_view text, const TextStyle& style, Markup markup);

  FontLibrary fonts_;
  TextLayouter layouter_;
  TextRasterizer rasterizer_;
  LruCache<Key, Entry, KeyHash, KeyEqual> labels_;
  std::size_t laidOut_ = 0;
};

}  // namespace engine::text
