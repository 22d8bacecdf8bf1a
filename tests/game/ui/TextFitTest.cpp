#include "engine/boot/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "game/mgr/AppFaceMgr.h"
#include "game/mgr/GameSetup.h"
#include "packages/common/language/LanguageChoice.h"
#include "packages/common/language/TBL_Language.h"
#include "packages/common/util/TextFormat.h"
#include "packages/common/widgets/UIText.h"
#include "packages/common/widgets/UITextPro.h"
#include "packages/resframe/ResMgr.h"
#include "packages/resframe/UIMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Common::LanguageChoice;
using engine::ui::UiRect;

// Canvas units: what a line keeps from its box's top and bottom (a pixel at 540 x 960), and what a
// label's text keeps from the labels and controls beside it (twelve pixels at 1080 x 1920).
constexpr float kMargin = 2;
constexpr float kGap = 24;

// Labels whose text the game writes: the texts they show, by language key ("{0}" takes a long
// number).
struct Written {
  std::string view, path;
  std::vector<std::string> keys;
};
const std::vector<Written> kWritten = {
    {"UINotice", "Root/BackGround/ContentText", {"Notice_1", "Common_1"}},
    {"UIGame", "Root/LevelText", {"Game_5"}},
};

struct Label {
  engine::ui::Text* text = nullptr;
  std::vector<std::string> keys;  // none: the template's own text
};

bool IsCjk(int language) { return language == 2 || language == 3 || language == 11; }

// Punctuation and spaces, which do not count as a character standing alone on a line.
bool Counts(char32_t c) {
  if (c <= 0x7F) return std::isalnum(static_cast<int>(c)) != 0;
  return !(c >= 0x3000 && c <= 0x303F) && !(c >= 0xFF01 && c <= 0xFF0F) && !(c >= 0xFF1A && c <= 0xFF20) &&
         !(c >= 0xFF5B && c <= 0xFF65) && c != 0x2026;
}

// Every label of every shipped view, in every language, in its own box: it fits, every line keeps
// a margin inside the box's height, its text keeps clear of the graphics beside it, and Chinese or Japanese
// leaves no character alone on a last line.
class TextFitTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  void SetUp() override {
    Game::Setup(engine);
    AppFaceMgr::Instance().Init();
  }

  static std::vector<std::string> Views() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(fs::path(DECANT_SOURCE_DIR) / "assets/resources/UI"))
      if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    return names;
  }
  // The labels of view `name` the language reaches, made from its template on the ground layer,
  // and those whose text the template fixes, checked as they stand. The toolkit's sample sheet
  // (UISample) packs its fixed demonstration texts tighter than a screen of the game does: only
  // what the language reaches is checked there.
  static std::vector<Label> Labels(engine::Node& view, const std::string& name) {
    std::vector<Label> labels;
    for (const Written& w : kWritten)
      if (w.view == name)
        if (engine::Node* node = view.Find(w.path)) labels.push_back({node->GetComponent<engine::ui::Text>(), w.keys});
    const auto add = [&](engine::ui::Text* text, const std::string& key) {
      if (std::any_of(labels.begin(), labels.end(), [text](const Label& l) { return l.text == text; })) return;
      if (!key.empty())
        labels.push_back({text, {key}});
      else if (!text->GetText().empty() && name != "UISample")
        labels.push_back({text, {}});
    };
    for (UIText* t : view.GetComponentsInChildren<UIText>()) add(t, t->key);
    for (UITextPro* t : view.GetComponentsInChildren<UITextPro>()) add(t, t->key);
    return labels;
  }
  // What the text of a label covers, in canvas units.
  static UiRect Ink(const engine::ui::Text& label, const engine::text::TextLayout& layout) {
    const UiRect box = engine::ui::UiLayout::Find(label.GetNode())->CanvasBounds();
    const float s = engine::ui::UiLayout::ScaleAbove(label.GetNode());
    const engine::text::TextRect ink = layout.Bounds();
    return {{box.min.x + ink.x / s, box.max.y - (ink.y + ink.height) / s}, {box.min.x + (ink.x + ink.width) / s, box.max.y - ink.y / s}};
  }
  static float Distance(const UiRect& a, const UiRect& b) {
    const float dx = std::max({0.f, b.min.x - a.max.x, a.min.x - b.max.x});
    const float dy = std::max({0.f, b.min.y - a.max.y, a.min.y - b.max.y});
    return std::max(dx, dy);
  }
  static bool Within(const engine::Node& node, const engine::Node& above) {
    for (const engine::Node* n = &node; n; n = n->Parent())
      if (n == &above) return true;
    return false;
  }
};

TEST_F(TextFitTest, EveryLabelFitsItsBoxAndKeepsClearInEveryLanguage) {
  const auto& table = Common::Table::TBL_Language::Instance();
  for (const std::string& name : Views()) {
    const auto found = MarlResFrame::Mgr::ResMgr::LoadAb<engine::Template>(MarlResFrame::Mgr::ABType::UI, name);
    ASSERT_TRUE(found) << name;
    engine::Node& view = found->Instantiate(MarlResFrame::UI::UIMgr::Instance().layers.front(), name);
    const std::vector<Label> labels = Labels(view, name);
    std::vector<const engine::ui::Graphic*> graphics;
    for (const engine::ui::Graphic* g : view.GetComponentsInChildren<engine::ui::Graphic>())
      if (g->GetNode().ActiveInHierarchy()) graphics.push_back(g);
    for (int language = 1; language <= 14; ++language) {
      engine::ui::Text::SetInterfaceLanguage(LanguageChoice::Tag(language));
      std::size_t turns = 1;
      for (const Label& label : labels) turns = std::max(turns, label.keys.size());
      for (std::size_t turn = 0; turn < turns; ++turn) {
        // Every label shows its text before any is checked against its neighbours.
        for (const Label& label : labels)
          if (!label.keys.empty())
            label.text->SetText(Common::TextFormat::Format(
                table.GetLanguage(label.keys[std::min(turn, label.keys.size() - 1)], language), {"12345"}));
        for (const Label& label : labels) {
          const std::string key = label.keys.empty() ? "its own text" : label.keys[std::min(turn, label.keys.size() - 1)];
          const auto layout = label.text->Layout();
          const float s = engine::ui::UiLayout::ScaleAbove(label.text->GetNode());
          const std::string what = name + " " + label.text->GetNode().Path() + " (" + key + ") in " +
                                   LanguageChoice::Name(language) + ": " + label.text->GetText();
          EXPECT_TRUE(layout->fits) << what << " does not fit its box";
          const float m = kMargin * s;
          for (const engine::text::TextLine& line : layout->lines) {
            if (line.count == 0) continue;
            EXPECT_TRUE(line.top >= m && line.top + line.height <= layout->box.y - m)
                << what << ": a line from " << line.top << " to " << line.top + line.height << " px in a box "
                << layout->box.y << " px high";
            EXPECT_TRUE(line.left >= 0 && line.left + line.width <= layout->box.x)
                << what << ": a line from " << line.left << " to " << line.left + line.width << " px in a box "
                << layout->box.x << " px wide";
          }
          if (IsCjk(language) && layout->lines.size() > 1) {
            const engine::text::TextLine& last = layout->lines.back();
            const auto counted = std::count_if(layout->text.begin() + last.first, layout->text.begin() + last.first + last.count, Counts);
            EXPECT_GT(counted, 1) << what << ": one character alone on the last line";
          }
          const UiRect ink = Ink(*label.text, *layout);
          for (const engine::ui::Graphic* other : graphics) {
            const engine::Node& node = other->GetNode();
            if (Within(node, label.text->GetNode()) || Within(label.text->GetNode(), node)) continue;
            const UiRect box = engine::ui::UiLayout::Find(node)->CanvasBounds();
            // What the label sits on (its panel, its pill) is no neighbour.
            if (box.min.x <= ink.min.x && box.min.y <= ink.min.y && box.max.x >= ink.max.x && box.max.y >= ink.max.y) continue;
            // Neighbours are the other labels (not a shadow, which repeats the text) and the controls.
            const auto* text = dynamic_cast<const engine::ui::Text*>(other);
            if (text ? text->GetText().empty() || text->GetText() == label.text->GetText()
                     : !node.GetComponent<engine::ui::Button>())
              continue;
            const UiRect near = text ? Ink(*text, *text->Layout()) : box;
            EXPECT_GE(Distance(ink, near), kGap) << what << ": within " << Distance(ink, near) << " of " << node.Path();
          }
        }
      }
    }
  }
}

}  // namespace
