#pragma once
// Draws a laid-out text into one RGBA texture. Each run is rasterised by SDL_ttf in white and kept
// in a bounded cache by (text, face, size, weight, script, direction); the colour is applied when
// the runs are copied into the texture, so recolouring or rearranging text rasterises nothing.
#include "engine/render/Texture.h"
#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/LruCache.h"
#include "engine/text/TextLayout.h"

#include <cstddef>
#include <memory>
#include <string>

namespace engine::text {

struct TextImage {
  render::TexturePtr texture;  // null when nothing shows
  float x = 0;                 // where the texture's top-left goes, in the layout's coordinates
  float y = 0;
};

class TextRasterizer {
 public:
  TextRasterizer(FontLibrary& fonts, std::size_t cacheBytes) : fonts_(fonts), runs_(cacheBytes) {}

  TextImage Draw(const TextLayout& layout);
  void Clear() { runs_.Clear(); }
  // Runs rasterised so far (cache misses).
  std::size_t Rasterised() const { return rasterised_; }

 private:
  struct RunKey {
    std::string utf8;
    FontKey font;
    Script script = Script::Latin;
    bool rightToLeft = false;
    bool operator==(const RunKey&) const = default;
  };
  struct RunKeyHash {
    std::size_t operator()(const RunKey& k) const;
  };

  std::shared_ptr<const RunBitmap> Bitmap(const TextRun& run);

  FontLibrary& fonts_;
  LruCache<RunKey, std::shared_ptr<const RunBitmap>, RunKeyHash> runs_;
  std::size_t rasterised_ = 0;
};

}  // namespace engine::text
