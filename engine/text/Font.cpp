/*
 * Measures and draws runs of text through SDL_ttf. Measure and Render first set the script and
 * direction on the one font they share, so a width fits a drawn run only when both got the same
 * pair. Render turns the surface into coverage bytes and a baseline. SDL_ttf reads the font from
 * the caller's bytes without copying them, so the object holds the buffer along with the font.
 */
#include "engine/text/Font.h"

#include "engine/text/Utf8Text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace engine::text {

std::unique_ptr<Font> Font::Open(FontBytes bytes, int index, int pixelSize, bool syntheticBold, std::string& error) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
  // The 1 hands `rw` over to SDL_ttf, which closes it, also when opening fails.
  TTF_Font* font = rw ? TTF_OpenFontIndexRW(rw, 1, pixelSize, index) : nullptr;
  if (!font) {
    error = TTF_GetError();
    return nullptr;
  }
  if (syntheticBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  // Unhinted outlines: hinting runs each glyph's bytecode at every load, which made shaping Arabic
  // and Devanagari several times slower, and at interface sizes it hardly shows.
  TTF_SetFontHinting(font, TTF_HINTING_NONE);
  std::unique_ptr<Font> out(new Font(font, std::move(bytes), pixelSize));
  // Setting a direction fails when SDL_ttf was built without HarfBuzz; SetShaping then does
  // nothing.
  out->shapes_ = TTF_SetFontDirection(font, TTF_DIRECTION_LTR) == 0;
  return out;
}

Font::Font(_TTF_Font* font, FontBytes bytes, int pixelSize) : font_(font), bytes_(std::move(bytes)), pixelSize_(pixelSize) {}

// The font is closed before bytes_ is released, as a destructor's body runs before its members go.
Font::~Font() { TTF_CloseFont(font_); }

int Font::Ascent() const { return TTF_FontAscent(font_); }
// SDL_ttf gives the descent as a negative offset from the baseline: -5 becomes 5.
int Font::Descent() const { return -TTF_FontDescent(font_); }
int Font::LineSkip() const { return TTF_FontLineSkip(font_); }

bool Font::Has(char32_t c) const { return TTF_GlyphIsProvided32(font_, c) != 0; }

int Font::Advance(char32_t c) const {
  int advance = 0;
  return TTF_GlyphMetrics32(font_, c, nullptr, nullptr, nullptr, nullptr, &advance) == 0 ? advance : 0;
}

void Font::SetShaping(Script script, bool rightToLeft) {
  if (!shapes_ || (script == script_ && rightToLeft == rightToLeft_)) return;
  script_ = script;
  rightToLeft_ = rightToLeft;
  TTF_SetFontScriptName(font_, std::string(ScriptTag(script)).c_str());
  TTF_SetFontDirection(font_, rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
}

int Font::Measure(const std::string& utf8, Script script, bool rightToLeft) {
  SetShaping(script, rightToLeft);
  int w = 0;
  int h = 0;
  return TTF_SizeUTF8(font_, utf8.c_str(), &w, &h) == 0 ? w : 0;
}

int Font::TallestGlyphTop(const std::string& utf8) const {
  int top = 0;
  for (char32_t c : DecodeUtf8(utf8)) {
    int maxy = 0;
    if (TTF_GlyphMetrics32(font_, c, nullptr, nullptr, nullptr, &maxy, nullptr) == 0) top = std::max(top, maxy);
  }
  return top;
}

RunBitmap Font::Render(const std::string& utf8, Script script, bool rightToLeft) {
  SetShaping(script, rightToLeft);
  RunBitmap out;
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font_, utf8.c_str(), SDL_Color{255, 255, 255, 255});
  if (!surface) return out;
  out.width = surface->w;
  out.height = surface->h;
  // SDL_ttf grows the surface above the ascent when a glyph reaches higher, without saying by how
  // much; the tallest glyph's own top tells it.
  const int above = std::clamp(TallestGlyphTop(utf8) - Ascent(), 0, std::max(0, surface->h - TTF_FontHeight(font_)));
  // With an ascent of 20 and a tallest top of 23 the baseline moves down 3 rows to 23, provided
  // the surface is at least 3 rows taller than the font.
  out.baseline = Ascent() + above;
  const int w = out.width;
  out.coverage.resize(static_cast<std::size_t>(w) * out.height);
  SDL_LockSurface(surface);
  for (int y = 0; y < out.height; ++y) {
    // Rows are found through the pitch, as a row may be padded beyond its pixels. The text is
    // drawn white, so the alpha in the top byte of each pixel is all that carries its shape.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    std::uint8_t* dst = &out.coverage[static_cast<std::size_t>(y) * w];
    for (int x = 0; x < w; ++x) dst[x] = static_cast<std::uint8_t>(row[x] >> 24);
  }
  SDL_UnlockSurface(surface);
  SDL_FreeSurface(surface);
  // Spaces only: nothing to draw.
  if (std::all_of(out.coverage.begin(), out.coverage.end(), [](std::uint8_t a) { return a == 0; })) return {};
  return out;
}

}  // namespace engine::text
