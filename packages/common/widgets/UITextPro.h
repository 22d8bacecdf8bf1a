#pragma once
// The game's rich-text label (<color=#RRGGBB> tags and the rest), with a language key the view
// writes the key's text from.
#include "engine/ui/Text.h"

#include <string>

class UITextPro : public engine::ui::RichText {
 public:
  std::string key;
};
