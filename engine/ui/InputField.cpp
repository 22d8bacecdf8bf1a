/*
 * Edits one line of text held as code points, so the caret is a plain index, and keeps a UTF-8
 * copy for labels and listeners. Typing, erasing and SetText alter the code points and then go
 * through Changed, which refreshes that copy, the label and the blink before telling the listener.
 * Selection by PointerInput turns focus on and off, and keys count only while focused. Update
 * scrolls the label each frame, since the caret can also move without a text change.
 */
#include "engine/ui/InputField.h"

#include "engine/core/App.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/text/Utf8Text.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputCaret.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

double Now() { return App::Current().GetTime().UnscaledTime(); }

// One line of printable text: controls and line breaks are dropped.
std::u32string Printable(std::string_view utf8) {
  std::u32string out = text::DecodeUtf8(utf8);
  std::erase_if(out, [](char32_t c) { return c < 0x20 || c == 0x7F || c == 0x2028 || c == 0x2029; });
  return out;
}

}  // namespace

void InputField::Awake() {
  Selectable::Awake();
  if (textComponent) {
    Node& caret = Node::Create("Caret", &textComponent->GetNode());
    caret.AddComponent<InputCaret>(*this, *textComponent);
    // KeepCaretInView scrolls sideways and reads only the first line, so the text must not break
    // into more.
    textComponent->wrap = false;
  }
  ShowText();
}

void InputField::SetText(std::string_view utf8) {
  chars_ = Printable(utf8);
  if (characterLimit > 0 && chars_.size() > static_cast<std::size_t>(characterLimit)) chars_.resize(static_cast<std::size_t>(characterLimit));
  caret_ = static_cast<int>(chars_.size());
  Changed();
}

void InputField::Type(std::string_view utf8) {
  std::u32string typed = Printable(utf8);
  if (characterLimit > 0) {
    // The min keeps the unsigned subtraction from wrapping when the text is already over a limit
    // lowered later: 12 characters with a limit of 10 leave room 0, not a huge number.
    const std::size_t room = static_cast<std::size_t>(characterLimit) - std::min(chars_.size(), static_cast<std::size_t>(characterLimit));
    if (typed.size() > room) typed.resize(room);
  }
  if (typed.empty()) return;
  chars_.insert(static_cast<std::size_t>(caret_), typed);
  caret_ += static_cast<int>(typed.size());
  Changed();
}

bool InputField::CaretVisible() const {
  if (!focused_) return false;
  if (caretBlinkRate <= 0) return true;
  const double period = 1.0 / caretBlinkRate;
  // At the default rate of 0.85 the period is about 1.18 s, so the caret shows for the first 0.59
  // s after any restart of the blink.
  return std::fmod(Now() - blinkStart_, period) < period * 0.5;
}

void InputField::OnSelect() {
  if (!IsInteractable()) return;
  focused_ = true;
  blinkStart_ = Now();
  caret_ = static_cast<int>(chars_.size());
  Input::Current().SetTextInputWanted(true);
}

void InputField::OnDeselect() {
  // A field selected while not interactable never took focus, so it must neither switch text input
  // off nor report an end of edit.
  if (!focused_) return;
  focused_ = false;
  Input::Current().SetTextInputWanted(false);
  if (onEndEdit) onEndEdit(text_);
}

void InputField::OnUpdateSelected() {
  if (!focused_) return;
  const Input& input = Input::Current();
  if (!input.TextTyped().empty()) Type(input.TextTyped());
  bool erased = false;
  if (input.KeyDown(Key::Backspace) && caret_ > 0) {
    // Backspace steps the caret back first: at 3 it removes index 2 and leaves the caret at 2.
    // Delete below leaves the caret where it is.
    chars_.erase(static_cast<std::size_t>(--caret_), 1);
    erased = true;
  }
  if (input.KeyDown(Key::Delete) && caret_ < static_cast<int>(chars_.size())) {
    chars_.erase(static_cast<std::size_t>(caret_), 1);
    erased = true;
  }
  // Taken after typing and erasing, so the moves below are held to the text's new length.
  const int end = static_cast<int>(chars_.size());
  const int before = caret_;
  if (input.KeyDown(Key::Left)) caret_ = std::max(caret_ - 1, 0);
  if (input.KeyDown(Key::Right)) caret_ = std::min(caret_ + 1, end);
  if (input.KeyDown(Key::Home)) caret_ = 0;
  if (input.KeyDown(Key::End)) caret_ = end;
  if (erased)
    Changed();
  else if (caret_ != before)
    blinkStart_ = Now();
  if (input.KeyDown(Key::Return)) PointerInput::Instance().Select(nullptr);
}

void InputField::Update() {
  Selectable::Update();
  KeepCaretInView();
  // Focus needs a live, answering field.
  if (focused_ && !IsInteractable()) PointerInput::Instance().Select(nullptr);
}

void InputField::Changed() {
  text_ = text::EncodeUtf8(chars_);
  blinkStart_ = Now();
  ShowText();
  if (onValueChanged) onValueChanged(text_);
}

void InputField::ShowText() {
  if (textComponent) textComponent->SetText(text_);
  if (placeholder) placeholder->SetEnabled(chars_.empty());
}

void InputField::KeepCaretInView() {
  if (!textComponent) return;
  Node& node = textComponent->GetNode();
  const auto placement = UiLayout::Find(node);
  if (!placement) return;
  const float scale = UiLayout::ScaleAbove(node);
  const float width = placement->rect.Size().x;
  const auto layout = textComponent->Layout();
  const float caret = layout->CaretAt(caret_).x / scale;
  // Text too long for the field runs out on its end side: past the right, or in a right-to-left
  // line past the left; the shift keeps the caret in view and no empty room on either side.
  const text::TextLine& line = layout->lines.front();
  // The shift's range. A 500-unit line starting at 0 in a 300-unit field may shift 0 to 200; a
  // right-to-left one starting at -200 may shift -200 to 0.
  const float first = std::min(line.left / scale, 0.f);
  const float last = std::max((line.left + line.width) / scale - width, 0.f);
  Vec3 at = node.LocalPosition();
  float shift = -at.x;
  // Moves only as far as needed: with width 300 and no shift, a caret at 450 gives shift 150,
  // placing it on the right edge.
  if (caret - shift > width) shift = caret - width;
  if (caret - shift < 0) shift = caret;
  shift = std::clamp(shift, first, last);
  if (shift != -at.x) {
    at.x = -shift;
    node.SetLocalPosition(at);
  }
}

}  // namespace engine::ui
