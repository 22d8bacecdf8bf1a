#pragma once
// One face at one pixel size, opened through SDL_ttf from the face file's bytes in memory.
// SDL_ttf shapes with HarfBuzz; every measure and render names the run's script and direction,
// without which Arabic comes out unjoined and Devanagari without its conjuncts.
#include "engine/text/Script.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct _TTF_Font;

namespace engine::text {

// A run drawn in white: coverage per pixel, rows from the top.
struct RunBitmap {
  int width = 0;
  int height = 0;
  int baseline = 0;  // rows from the top edge down to the baseline
  std::vector<std::uint8_t> coverage;
};

using FontBytes = std::shared_ptr<const std::vector<std::uint8_t>>;

class Font {
 public:
  // `syntheticBold` thickens a regular face for bold text when the face has no bold file.
  static std::unique_ptr<Font> Open(FontBytes bytes, int index, int pixelSize, bool syntheticBold, std::string& error);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  int PixelSize() const { return pixelSize_; }
  int Ascent() const;
  int Descent() const;  // below the baseline, positive
  int LineSkip() const;
  // False when SDL_ttf was built without HarfBuzz: text is drawn, but complex scripts unshaped.
  bool Shapes() const { return shapes_; }

  bool Has(char32_t c) const;
  // The glyph's own advance, unshaped; cheap (SDL_ttf caches glyph metrics).
  int Advance(char32_t c) const;
  // The shaped width of a run of one script and direction.
  int Measure(const std::string& utf8, Script script, bool rightToLeft);
  RunBitmap Render(const std::string& utf8, Script script, bool rightToLeft);

 private:
  Font(_TTF_Font* font, FontBytes bytes, int pixelSize);
  void SetShaping(Script script, bool rightToLeft);
  int TallestGlyphTop(const std::string& utf8) const;

  _TTF_Font* font_;
  FontBytes bytes_;
  int pixelSize_;
  bool shapes_ = true;
  Script script_ = Script::Common;
  bool rightToLeft_ = false;
};

}  // namespace engine::text
