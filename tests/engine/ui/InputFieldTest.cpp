/*
 * Drives a text field through the engine's input queue: Tap and the local helpers queue an event
 * and run a frame, and the tests then read text, caret and focus. The fixture wires a single field
 * to a label and a placeholder and collects finished edits in ended. Typed text is taken only
 * while the field has focus, so a test taps it first.
 */
#include "UiFixture.h"

#include "engine/scene/SceneGraph.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/Text.h"

#include <vector>

using namespace engine;
using namespace engine::ui;

namespace {

class InputFieldTest : public UiTest {
 protected:
  InputFieldTest() {
    // The scope lasts until the constructor returns, so the references, the limit and the callback
    // are all set before it closes.
    SceneGraph::BuildScope scope(engine.Graph());
    Node& node = AddRect("field", {100, 800}, {600, 120});
    node.AddComponent<Image>();
    field = &node.AddComponent<InputField>();
    text = &AddRect("Text", {20, 10}, {560, 100}, &node).AddComponent<Text>();
    placeholder = &AddRect("Placeholder", {20, 10}, {560, 100}, &node).AddComponent<Text>();
    placeholder->SetText("Your name");
    field->textComponent = text;
    field->placeholder = placeholder;
    field->characterLimit = 8;
    field->onEndEdit = [this](const std::string& t) { ended.push_back(t); };
  }
  void Type(const std::string& utf8) {
    engine.GetInput().QueueText(utf8);
    engine.Frame();
  }
  void Key(engine::Key key) {
    engine.GetInput().QueueKeyDown(key);
    engine.Frame();
  }
  // The middle of the field: 100 + 600 / 2 across, 800 + 120 / 2 up.
  static constexpr Vec2 kOn{400, 860};
  InputField* field = nullptr;
  Text* text = nullptr;
  Text* placeholder = nullptr;
  std::vector<std::string> ended;
};

TEST_F(InputFieldTest, ATapFocusesItAndTypingGoesInAtTheCaret) {
  Type("ignored");  // not focused yet
  EXPECT_EQ(field->GetText(), "");
  Tap(kOn);
  ASSERT_TRUE(field->IsFocused());
  EXPECT_TRUE(engine.GetInput().TextInputWanted());
  EXPECT_TRUE(placeholder->Enabled());
  Type("héllo");
  EXPECT_EQ(field->GetText(), "héllo");
  EXPECT_EQ(text->GetText(), "héllo");
  EXPECT_FALSE(placeholder->Enabled());
  // The caret counts characters, not bytes: from 5 two steps left give 3, and the X moves it to 4,
  // though é takes two bytes.
  Key(Key::Left);
  Key(Key::Left);
  Type("X");
  EXPECT_EQ(field->GetText(), "hélXlo");
  EXPECT_EQ(field->CaretPosition(), 4);
  Key(Key::Left);
  Key(Key::Delete);
  EXPECT_EQ(field->GetText(), "héllo");
  Key(Key::Backspace);
  EXPECT_EQ(field->GetText(), "hélo");
  Key(Key::Home);
  Key(Key::Backspace);  // nothing before the caret
  Type("¡");
  EXPECT_EQ(field->GetText(), "¡hélo");
  Key(Key::End);
  EXPECT_EQ(field->CaretPosition(), 5);
}

TEST_F(InputFieldTest, TheLimitCountsCharactersAndLineBreaksAreDropped) {
  Tap(kOn);
  // The break uses up none of the limit of 8: three characters before it and five after it are
  // kept.
  Type("日本語\nテキスト入力");  // 10 characters without the line break
  EXPECT_EQ(field->GetText(), "日本語テキスト入");
  Type("more");
  EXPECT_EQ(field->GetText(), "日本語テキスト入");
  // The literal is split because \x would otherwise take the c as another hex digit.
  field->SetText("a\tb\x01" "c");
  EXPECT_EQ(field->GetText(), "abc");
}

TEST_F(InputFieldTest, ReturnOrATapElsewhereEndsTheEdit) {
  Tap(kOn);
  Type("Ada");
  Key(Key::Return);
  EXPECT_FALSE(field->IsFocused());
  EXPECT_FALSE(engine.GetInput().TextInputWanted());
  EXPECT_EQ(ended, (std::vector<std::string>{"Ada"}));
  Tap(kOn);
  // Focusing again keeps the old text, and the m lands after it.
  Type("m");
  Tap({900, 1500});
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"Ada", "Adam"}));
  EXPECT_EQ(PointerInput::Instance().Selected(), nullptr);
}

TEST_F(InputFieldTest, ANonInteractableFieldTakesNoFocus) {
  field->interactable = false;
  Tap(kOn);
  EXPECT_FALSE(field->IsFocused());
  Type("x");
  EXPECT_EQ(field->GetText(), "");
}

TEST_F(InputFieldTest, TheCaretBlinksAndLongTextScrollsToKeepItInView) {
  // Zero lifts the fixture's limit of 8, which would cut the line before it needed to scroll.
  field->characterLimit = 0;
  Tap(kOn);
  int shown = 0;
  for (int i = 0; i < 60; ++i) {
    engine.Frame();
    shown += field->CaretVisible() ? 1 : 0;
  }
  EXPECT_GT(shown, 15);
  EXPECT_LT(shown, 45);
  Type("a rather long line that cannot fit in the field");
  engine.Frame();
  // Scrolling shifts the label's local position on top of its anchored one, so 0 means unscrolled.
  EXPECT_LT(text->GetNode().LocalPosition().x, -100);
  Key(Key::Home);
  engine.Frame();
  EXPECT_EQ(text->GetNode().LocalPosition().x, 0);
}

}  // namespace
