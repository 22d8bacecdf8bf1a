#pragma once
// A picture of several labels, one under the other on a plain background, each in its own box;
// optionally with every line's underline and the boxes outlined, to check the geometry by eye.
#include "engine/render/Texture.h"
#include "engine/text/TextSystem.h"

#include <string>
#include <vector>

struct SheetEntry {
  std::string text;
  engine::text::TextStyle style;
};

struct SheetOptions {
  engine::Color background{0.12f, 0.12f, 0.14f, 1};
  bool underline = false;  // a bar under each line, at its baseline
  bool outline = false;    // the box and each character's extent
  int padding = 16;
};

class TextSheet {
 public:
  explicit TextSheet(engine::text::TextSystem& text, engine::text::Markup markup) : text_(text), markup_(markup) {}
  engine::render::TexturePtr Draw(const std::vector<SheetEntry>& entries, const SheetOptions& options);

 private:
  engine::text::TextSystem& text_;
  engine::text::Markup markup_;
};
