#pragma once
// The blinking caret of an input field: a bar at the caret's place in the field's laid-out text,
// drawn over the text on a child node of the text's.
#include "engine/ui/Graphic.h"

namespace engine::ui {

class InputField;
class Text;

class InputCaret : public Graphic {
 public:
  InputCaret(const InputField& field, const Text& text) : field_(field), text_(text) { raycastTarget = false; }

 protected:
  void Paint(UiPainter& painter) const override;

 private:
  const InputField& field_;
  const Text& text_;
};

}  // namespace engine::ui
