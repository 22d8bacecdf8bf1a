#pragma once
// A one-line text field: a tap focuses it (the platform's keyboard or input method comes up),
// typed text goes in at the caret up to `characterLimit` characters (code points; 0: no limit),
// Backspace and Delete remove the character before or after the caret, the arrows, Home and End
// move it, Return ends the edit, and a tap elsewhere ends it too. The text shows in
// `textComponent`, scrolled sideways to keep the caret in view (clip it with a RectMask2D above);
// `placeholder` shows while the text is empty. The caret blinks on a child of the text's node.
#include "engine/core/Math.h"
#include "engine/ui/Selectable.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine::ui {

class Graphic;
class Text;

class InputField : public Selectable, public ISelectHandler {
 public:
  using Listener = std::function<void(const std::string&)>;

  Text* textComponent = nullptr;
  Graphic* placeholder = nullptr;
  int characterLimit = 0;
  Color caretColor{0.15f, 0.15f, 0.2f, 1};
  float caretWidth = 4;        // canvas units
  float caretBlinkRate = 0.85f;  // blinks a second; 0 keeps it on
  // What is typed is the player's own (an account, a phone number): what reports the screen's
  // texts (the script's dumps) leaves it out.
  bool privateText = false;
  Listener onValueChanged;
  Listener onEndEdit;

  const std::string& GetText() const { return text_; }
  // Replaces the text (cut to the limit; newlines dropped) and puts the caret at its end.
  void SetText(std::string_view utf8);
  bool IsFocused() const { return focused_; }
  // The caret, in characters from the start.
  int CaretPosition() const { return caret_; }
  // Whether the caret shows now (focused, and in the visible half of a blink).
  bool CaretVisible() const;

  // Inserts text at the caret as typing would.
  void Type(std::string_view utf8);

  void OnSelect() override;
  void OnDeselect() override;
  void OnUpdateSelected() override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Changed();
  void ShowText();
  void KeepCaretInView();

  std::u32string chars_;
  std::string text_;
  int caret_ = 0;
  bool focused_ = false;
  double blinkStart_ = 0;
};

}  // namespace engine::ui
