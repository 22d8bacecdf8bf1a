// The mirrored layout of a right-to-left interface: rectangles, layout groups, fills, pictures,
// label sides and the input field, all following the interface's language live.
#include "UiFixture.h"

#include "engine/render/Sprite.h"
#include "engine/scene/SceneGraph.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/InterfaceLanguage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;
using namespace engine::ui;

namespace {

constexpr Color kBlack{0, 0, 0}, kRed{1, 0, 0}, kBlue{0, 0, 1}, kWhite{1, 1, 1};

// Runs offscreen because the fill and picture test reads pixels back. The language is set through
// the class and not through a node, so each test sets it before it measures anything.
class MirrorTest : public UiTest {
 protected:
  MirrorTest() : UiTest(Offscreen()) {}

  // The same rectangle seen in a mirror across the 1080-wide canvas.
  static UiRect Mirrored(const UiRect& r) { return {{1080 - r.max.x, r.min.y}, {1080 - r.min.x, r.max.y}}; }
  // Unlike AddRect, leaves anchors and pivot to the caller, since mirroring has to turn these
  // round as well. The values are given as for a left-to-right interface, whatever language is
  // set.
  Node& Anchored(const std::string& name, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position, Vec2 size,
                 Node* parent = nullptr) {
    Node& node = Node::Create(name, parent ? parent : &canvasNode);
    auto& rect = node.AddComponent<RectTransform>();
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.pivot = pivot;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return node;
  }
};

// Measures each node and a child in English, then expects the exact reflection. The balance case
// runs from 215 - 155 = 60 to 370 in English, so from 710 to 1020 in Arabic.
TEST_F(MirrorTest, ARightToLeftLanguageMirrorsEveryRectangleAndALanguageChangeUndoesItLive) {
  struct Case {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, position, size;
  };
  const Case cases[] = {
      {"balance at the top left", {0, 1}, {0, 1}, {0.5f, 0.5f}, {215, -106}, {310, 96}},
      {"pivot at a side", {0.5f, 1}, {0.5f, 1}, {0.08f, 1}, {120, -564}, {720, 134}},
      {"stretched unevenly", {0.1f, 0}, {0.7f, 1}, {0.25f, 0.5f}, {30, 0}, {-40, -100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node& node = Anchored(c.name, c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
    // A strip 10 units in from its parent's left edge. It must end up 10 in from the right edge of
    // the mirrored parent, which shows that the reflection also holds inside a parent that has
    // moved.
    Node& child = Anchored("child", {0, 0}, {0, 1}, {0, 0.5f}, {10, 0}, {50, 0}, &node);
    InterfaceLanguage::Set("en");
    const UiRect ltr = Bounds(node), ltrChild = Bounds(child);
    for (const char* tag : {"ar", "fa"}) {
      InterfaceLanguage::Set(tag);
      EXPECT_TRUE(InterfaceLanguage::Mirrored()) << tag;
      ExpectRect(Bounds(node), Mirrored(ltr));
      ExpectRect(Bounds(child), Mirrored(ltrChild));
    }
    // A node's scale about its pivot follows the mirrored pivot.
    node.SetLocalScale({2, 2, 1});
    // Taken while the last right-to-left tag is still set, so this comparison runs the other way,
    // from mirrored to plain. With the pivot at 0.08 the doubled node reaches mostly to the right
    // in plain layout, and to the left here.
    const UiRect scaled = Bounds(node);
    InterfaceLanguage::Set("ja");
    EXPECT_FALSE(InterfaceLanguage::Mirrored());
    ExpectRect(Bounds(node), Mirrored(scaled));
    node.SetLocalScale({1, 1, 1});
    // With the language and the scale both back, the node must return to its first rectangle:
    // mirroring may leave nothing behind in it.
    ExpectRect(Bounds(node), ltr);
  }
}

TEST_F(MirrorTest, ANodeThatOptsOutKeepsItsPlaceWhileItsChildrenMirrorInsideIt) {
  Node& root = Anchored("root", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  root.GetComponent<RectTransform>()->SetOffsetMin({40, 0});  // a safe area notched on the left
  root.GetComponent<RectTransform>()->mirror = false;
  Node& button = Anchored("button", {0, 1}, {0, 1}, {0, 1}, {20, -20}, {100, 100}, &root);
  InterfaceLanguage::Set("ar");
  ExpectRect(Bounds(root), {{40, 0}, {1080, 1920}});
  // The button is anchored 20 in from the root's left, so it lands 20 in from the root's right
  // edge at 1080. Had the root mirrored too, it would span 0 to 1040 and the button would end at
  // 1020.
  ExpectRect(Bounds(button), {{1080 - 120, 1800}, {1080 - 20, 1900}});
}

// Checks the left edges of the first and last cell for each alignment, then the padding of a
// column, whose child fills the width and so shows the swap directly.
TEST_F(MirrorTest, LayoutGroupsRunFromTheOtherSideAndSwapTheirPadding) {
  Node& row = AddRect("row", {0, 0}, {1080, 200});
  auto& group = row.AddComponent<HorizontalLayoutGroup>();
  group.padding = {30, 10, 0, 0};
  group.spacing = 20;
  std::vector<Node*> cells;
  for (float width : {100.f, 200.f, 300.f}) cells.push_back(&AddRect("cell", {}, {width, 50}, &row));
  // The hidden middle cell must take neither its 200 units nor a second spacing.
  cells[1]->SetActive(false);
  struct Case {
    HorizontalLayoutGroup::Alignment alignment;
    const char* tag;
    float firstLeft, lastLeft;
  };
  // 420 wide with spacing, 460 with padding: 620 free.
  const Case cases[] = {
      {HorizontalLayoutGroup::Alignment::Start, "en", 30, 150},
      {HorizontalLayoutGroup::Alignment::Center, "en", 340, 460},
      {HorizontalLayoutGroup::Alignment::End, "en", 650, 770},
      {HorizontalLayoutGroup::Alignment::Start, "ar", 1080 - 130, 1080 - 450},
      {HorizontalLayoutGroup::Alignment::End, "ar", 1080 - 750, 1080 - 1070},
  };
  // In English, End starts at 30 + 620 = 650. In Arabic, Start puts the first cell's right edge at
  // 1080 - 30 = 1050, so its left is 950, and the last cell follows on its left at 950 - 20 - 300
  // = 630.
  for (const Case& c : cases) {
    group.childAlignment = c.alignment;
    InterfaceLanguage::Set(c.tag);
    EXPECT_NEAR(Bounds(*cells[0]).min.x, c.firstLeft, 1e-3f) << c.tag << static_cast<int>(c.alignment);
    EXPECT_NEAR(Bounds(*cells[2]).min.x, c.lastLeft, 1e-3f) << c.tag << static_cast<int>(c.alignment);
    // The cells were made 50 high; the group stretches them to the row.
    EXPECT_NEAR(Bounds(*cells[0]).Size().y, 200, 1e-3f) << "the row's height";
  }
  Node& column = AddRect("column", {0, 300}, {1080, 600});
  column.AddComponent<VerticalLayoutGroup>().padding = {30, 10, 0, 0};
  Node& line = AddRect("line", {}, {0, 60}, &column);
  InterfaceLanguage::Set("en");
  ExpectRect(Bounds(line), {{30, 840}, {1070, 900}});
  InterfaceLanguage::Set("ar");
  // The 30 has moved to the right side: 1080 - 30 = 1050.
  ExpectRect(Bounds(line), {{10, 840}, {1050, 900}});
}

TEST_F(MirrorTest, FillsRunInTheReadingDirectionAndOnlyDirectionalPicturesAreDrawnMirrored) {
  // Centred across the canvas, since 340 + 400 / 2 = 540, so mirroring leaves the rectangle in
  // place. The same sample points serve both languages, and a difference can only come from the
  // fill or the picture.
  auto& image = AddRect("bar", {340, 200}, {400, 400}).AddComponent<Image>();
  image.color = kWhite;
  image.type = Image::Type::Filled;
  // Which of four points, a quarter in from each corner, are painted: lower-left, lower-right,
  // upper-left, upper-right.
  const auto quarters = [&] {
    Capture();
    std::string out;
    for (Vec2 p : {Vec2{440, 300}, Vec2{640, 300}, Vec2{440, 500}, Vec2{640, 500}}) out += Near(At(p), kBlack) ? '.' : '#';
    return out;
  };
  struct Case {
    Image::FillMethod method;
    int origin;
    float amount;
    const char* ltr;
    const char* rtl;
  };
  // A mirrored radial fill swaps its side origins and also turns the other way. From the top, a
  // quarter covers the upper right in English and the upper left in Arabic. Vertical fills stay as
  // they are.
  const Case cases[] = {
      {Image::FillMethod::Horizontal, 0, 0.5f, "#.#.", ".#.#"},
      {Image::FillMethod::Horizontal, 1, 0.5f, ".#.#", "#.#."},
      {Image::FillMethod::Vertical, 0, 0.5f, "##..", "##.."},
      {Image::FillMethod::Radial360, 2, 0.25f, "...#", "..#."},  // a timer from twelve o'clock
      {Image::FillMethod::Radial360, 1, 0.25f, ".#..", "#..."},  // from three, and from nine
  };
  for (const Case& c : cases) {
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    image.fillAmount = c.amount;
    InterfaceLanguage::Set("en");
    EXPECT_EQ(quarters(), c.ltr) << static_cast<int>(c.method) << " " << c.origin;
    InterfaceLanguage::Set("ar");
    EXPECT_EQ(quarters(), c.rtl) << static_cast<int>(c.method) << " " << c.origin;
  }
  // A picture red on its left half and blue on its right.
  auto texture = render::Texture::Create(20, 10);
  texture->Fill(kRed);
  for (int y = 0; y < 10; ++y)
    for (int x = 10; x < 20; ++x) texture->SetPixel(x, y, kBlue);
  image.sprite = render::Sprite::FromTexture(texture);
  // Drops the quarter fill left by the last case, which would hide part of the picture.
  image.type = Image::Type::Simple;
  InterfaceLanguage::Set("ar");
  Capture();
  EXPECT_TRUE(Near(At({440, 400}), kRed)) << "a picture keeps its pixels";
  image.mirrorPicture = true;
  Capture();
  EXPECT_TRUE(Near(At({440, 400}), kBlue)) << "an arrow points the other way";
  EXPECT_TRUE(Near(At({640, 400}), kRed));
  // The picture's flag is still on, but has no effect in a left-to-right language.
  InterfaceLanguage::Set("en");
  Capture();
  EXPECT_TRUE(Near(At({440, 400}), kRed));
}

// Looks only at which side the line starts on. Layout values are in screen pixels, where the label
// is 540 wide, so a left edge under 100 means the left side.
TEST_F(MirrorTest, LabelsSwapTheirFixedSidesAndNumbersKeepTheirReadingOrder) {
  auto& label = AddRect("label", {0, 1000}, {1080, 200}).AddComponent<Text>();
  label.fontSize = 80;
  label.SetText("$1.38");
  struct Case {
    TextAnchor alignment;
    bool keepSides;
    bool atLeft, atLeftMirrored;
  };
  const Case cases[] = {
      {TextAnchor::UpperLeft, false, true, false},  // the paragraph's start
      {TextAnchor::UpperLeft, true, true, false},
      {TextAnchor::UpperRight, false, false, true},
  };
  for (const Case& c : cases) {
    label.alignment = c.alignment;
    label.keepSides = c.keepSides;
    InterfaceLanguage::Set("en");
    EXPECT_EQ(label.Layout()->lines.front().left < 100, c.atLeft) << static_cast<int>(c.alignment) << c.keepSides;
    InterfaceLanguage::Set("ar");
    const auto layout = label.Layout();
    EXPECT_EQ(layout->lines.front().left < 100, c.atLeftMirrored) << static_cast<int>(c.alignment) << c.keepSides;
    // "$", "1", ".", "3", "8" from left to right.
    for (std::size_t i = 1; i < 5; ++i) EXPECT_LT(layout->chars[i - 1].left, layout->chars[i].left) << i;
  }
  // Arabic is still set, and the same alignment has just put the text on the left, so the flag
  // alone makes the difference.
  label.GetNode().GetComponent<RectTransform>()->mirror = false;
  label.alignment = TextAnchor::UpperRight;
  EXPECT_GT(label.Layout()->lines.front().left, 100) << "a label that opts out keeps its side";
}

// Types a long Arabic text, then jumps to its start, and checks each time that the caret lies
// within the text's 560-unit box.
TEST_F(MirrorTest, AnInputFieldKeepsTheCaretInViewOfRightToLeftTextLongerThanItself) {
  InputField* made = nullptr;
  Node* madeText = nullptr;
  {
    // The field gets its text component and font size before the scope closes; the two pointers
    // carry the nodes out of it.
    SceneGraph::BuildScope scope(engine.Graph());
    Node& node = AddRect("field", {240, 800}, {600, 120});
    node.AddComponent<Image>();
    made = &node.AddComponent<InputField>();
    madeText = &AddRect("Text", {20, 10}, {560, 100}, &node);
    made->textComponent = &madeText->AddComponent<Text>();
    made->textComponent->fontSize = 60;
  }
  InputField& field = *made;
  Node& textNode = *madeText;
  Text& text = *field.textComponent;
  InterfaceLanguage::Set("ar");
  // The field's centre. The field is centred across the canvas, so the point also hits it when
  // mirrored.
  Tap({540, 860});
  ASSERT_TRUE(field.IsFocused());
  engine.GetInput().QueueText("مرحبا بكم في لعبة الألوان الجميلة جدا");
  engine.Frame();
  engine.Frame();
  const auto layout = text.Layout();
  // Text that fitted the box would pass the caret checks without any scrolling. Dividing by 0.5
  // turns screen pixels into canvas units.
  ASSERT_GT(layout->lines.front().width / 0.5f, 560) << "longer than the field";
  // The text node's shift plus the caret's place in the text gives its place in the box. If 800
  // units of text sat flush right, its end would be at 560 - 800 = -240, so the node would have to
  // move right by at least 240. The checks below allow one unit of slack.
  const float caret = textNode.LocalPosition().x + layout->CaretAt(field.CaretPosition()).x / 0.5f;
  EXPECT_GE(caret, -1);
  EXPECT_LE(caret, 561);
  engine.GetInput().QueueKeyDown(Key::Home);
  engine.Frame();
  engine.Frame();
  // The start of right-to-left text is its right end, so the view has to come back from the other
  // side. The layout is fetched again, as the key may have changed it.
  const float start = textNode.LocalPosition().x + text.Layout()->CaretAt(0).x / 0.5f;
  EXPECT_GE(start, -1);
  EXPECT_LE(start, 561);
}

}  // namespace
