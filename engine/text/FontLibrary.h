#pragma once
// The faces the text system draws with, found and opened when first needed: a face's file is read
// at the first character that asks for it, and each (face, weight, size) opens once and stays
// open among the most recently used. A missing face is logged once, naming its Debian package.
#include "engine/text/Font.h"
#include "engine/text/FontFace.h"
#include "engine/text/FontLocator.h"
#include "engine/text/LruCache.h"

#include <array>
#include <cstddef>
#include <functional>
#include <memory>

namespace engine::text {

struct FontKey {
  Face face = Face::Sans;
  bool bold = false;
  int size = 0;  // pixels per em
  bool operator==(const FontKey&) const = default;
};

struct FontKeyHash {
  std::size_t operator()(const FontKey& k) const {
    return std::hash<int>()(k.size * 64 + static_cast<int>(k.face) * 2 + (k.bold ? 1 : 0));
  }
};

class FontLibrary {
 public:
  explicit FontLibrary(FontLocator locator = SystemFontLocator(), std::size_t maxOpenFonts = 32);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // Null when the face is not installed. Bold falls back to a thickened regular face.
  std::shared_ptr<Font> Get(const FontKey& key);
  bool Installed(Face face);
  bool Covers(Face face, char32_t c);
  // The face that draws `c` inside text of `script`: the script's own face when it has the glyph,
  // else the first face that has it, else the script's face (which shows a missing-glyph box).
  Face Pick(char32_t c, Script script, Face cjk);

 private:
  struct Files {
    bool looked = false;
    bool boldLooked = false;  // the bold file is read at the first bold text
    FontBytes regular, bold;
    int regularIndex = 0, boldIndex = 0;
    std::unique_ptr<Font> probe;  // answers which glyphs the face has
  };
  Files& FilesOf(Face face);
  FontBytes Read(const std::optional<FontFile>& file, int& index);

  FontLocator locator_;
  std::array<Files, kFaceCount> files_;
  LruCache<FontKey, std::shared_ptr<Font>, FontKeyHash> open_;
  bool warnedUnshaped_ = false;
};

}  // namespace engine::text
