/*
 * Copies the fields that several interface components have in common from editor data into the
 * objects. ReadText starts with ReadGraphic because a label is a graphic, and derived widgets can
 * call these readers before reading their own fields. A field added here therefore becomes
 * readable for every component that uses the reader.
 */
#include "engine/ui/UiFields.h"

namespace engine::ui {

void ReadGraphic(Graphic& g, FieldReader& f) {
  f.Read("color", g.color);
  f.Read("raycastTarget", g.raycastTarget);
  f.Read("tag", g.tag);
}

void ReadText(Text& t, FieldReader& f) {
  ReadGraphic(t, f);
  std::string text;
  // The text is private to the label, so it is read into a local and set only when the field was
  // read.
  if (f.Read("text", text)) t.SetText(std::move(text));
  f.Read("fontSize", t.fontSize);
  // Each anchor is listed by hand, so a new TextAnchor value needs a row here and a larger array
  // size.
  static constexpr std::array<std::pair<std::string_view, TextAnchor>, 9> kAnchors{{
      {"UpperLeft", TextAnchor::UpperLeft},
      {"UpperCenter", TextAnchor::UpperCenter},
      {"UpperRight", TextAnchor::UpperRight},
      {"MiddleLeft", TextAnchor::MiddleLeft},
      {"MiddleCenter", TextAnchor::MiddleCenter},
      {"MiddleRight", TextAnchor::MiddleRight},
      {"LowerLeft", TextAnchor::LowerLeft},
      {"LowerCenter", TextAnchor::LowerCenter},
      {"LowerRight", TextAnchor::LowerRight},
  }};
  ReadChoice(f, "alignment", t.alignment, kAnchors);
  f.Read("bold", t.bold);
  f.Read("wrap", t.wrap);
  f.Read("lineSpacing", t.lineSpacing);
  f.Read("bestFit", t.bestFit);
  f.Read("minSize", t.minSize);
  f.Read("maxSize", t.maxSize);
  f.Read("language", t.language);
  f.Read("keepSides", t.keepSides);
}

void ReadSelectable(Selectable& s, FieldReader& f) {
  f.Read("interactable", s.interactable);
  // When this is left null, Selectable's Awake picks the graphic on the control's own node.
  f.ComponentRef("targetGraphic", s.targetGraphic);
  f.Read("normalColor", s.normalColor);
  f.Read("pressedColor", s.pressedColor);
  f.Read("disabledColor", s.disabledColor);
}

}  // namespace engine::ui
