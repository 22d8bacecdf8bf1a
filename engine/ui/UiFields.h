#pragma once
// Readers of interface fields shared by the engine's components and the packages' widgets that
// derive from them: named choices, and the fields of every graphic, label and control.
#include "engine/scene/FieldReader.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace engine::ui {

// A field naming one of `names`; another name is logged and the default stays.
template <typename E, std::size_t N>
void ReadChoice(FieldReader& f, const std::string& key, E& out, const std::array<std::pair<std::string_view, E>, N>& names) {
  std::string name;
  if (!f.Read(key, name)) return;
  for (const auto& [text, value] : names)
    if (text == name) {
      out = value;
      return;
    }
  std::string known;
  for (const auto& [text, value] : names) known += (known.empty() ? "" : ", ") + std::string(text);
  f.Bad(key, "\"" + name + "\" is none of " + known);
}

// "color", "raycastTarget", "tag".
void ReadGraphic(Graphic& g, FieldReader& f);
// The graphic's fields and "text", "fontSize", "alignment", "bold", "wrap", "lineSpacing",
// "bestFit", "minSize", "maxSize", "language".
void ReadText(Text& t, FieldReader& f);
// "interactable", "targetGraphic", "normalColor", "pressedColor", "disabledColor".
void ReadSelectable(Selectable& s, FieldReader& f);

}  // namespace engine::ui
