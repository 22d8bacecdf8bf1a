/*
 * Checks that labels with a language key follow a change of language while the game runs. The
 * fixture builds a small asset folder from two shipped files and one generated view, starts an
 * engine on it and plugs in AppFaceMgr. A LanguageItem finds a label on its own node when it
 * starts and joins LanguageMgr's list; TBL_Language::ChangeLanguage then rewrites the listed
 * labels at once, without a frame in between. The single long test takes nodes and a view through
 * four languages, then checks how destroyed items leave the list.
 */
#include "engine/boot/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldText.h"
#include "game/mgr/AppFaceMgr.h"
#include "packages/common/CommonComponents.h"
#include "packages/common/util/CommonSettings.h"
#include "packages/common/language/LanguageItem.h"
#include "packages/common/language/LanguageMgr.h"
#include "packages/common/language/TBL_Language.h"
#include "packages/common/widgets/UIText.h"
#include "packages/resframe/ResFrameComponents.h"
#include "packages/resframe/UIMgr.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using Common::LanguageItem;
using Common::Table::TBL_Language;
using MarlResFrame::UI::UIMgr;

// A view with one keyed label.
class UIProbe : public MarlResFrame::UI::UIBase {
 public:
  std::string Shown() { return FindText<UIText>("Root/Title")->GetText(); }
  std::string Fixed() { return Find<engine::ui::RichText>("Root/Fixed")->GetText(); }

 protected:
  void OnInit() override {}
  void OnShow() override {}
};

// The game's facade over the shipped language table, on a fresh store in English.
class LiveLanguageTest : public ::testing::Test {
 protected:
  // Runs while the engine member is being initialised, so the folder is complete before the engine
  // opens it. The two shipped files are copied rather than used in place, which lets the generated
  // view sit beside them.
  static engine::EngineOptions Assets(const fs::path& folder) {
    const fs::path source = fs::path(DECANT_SOURCE_DIR) / "assets";
    for (const char* file : {"templates/UIRoot.json", "resources/Table/TBL_Language.txt"}) {
      fs::create_directories((folder / file).parent_path());
      fs::copy_file(source / file, folder / file);
    }
    fs::create_directories(folder / "resources/UI");
    // Title carries its key in the UIText itself, while Fixed is a RichText relabelled by a
    // separate LanguageItem. The view thus covers both ways of keying a label.
    std::ofstream(folder / "resources/UI/UIProbe.json") << R"({"children": [{"name": "Root", "components": [{"type": "RectTransform"}], "children": [
      {"name": "Title", "components": [{"type": "UIText", "key": "Common_1"}]},
      {"name": "Fixed", "components": [{"type": "RichText"}, {"type": "LanguageItem", "key": "Win_1"}]}]}]})";
    return {{}, folder};
  }

  // The component types have to be registered before the view is opened, since its template names
  // them as text, such as "UIText" and "LanguageItem".
  LiveLanguageTest() {
    Common::RegisterCommonComponents(engine.Components());
    MarlResFrame::RegisterResFrameComponents(engine.Components());
    Common::RegisterCommonSettings(engine.GetApp().GetSettings());
    AppFaceMgr::Instance().Init();
  }
  // A node with the given labels and a language item showing "Win_1".
  template <typename... Labels>
  engine::Node& Labelled(const char* name) {
    // Labels are added in the order of the template arguments, which decides the one an item picks
    // when there are several. With no arguments the node gets just the item.
    engine::Node& node = engine::Node::Create(name);
    (node.AddComponent<Labels>().SetText("as built"), ...);
    node.AddComponent<LanguageItem>().key = "Win_1";
    return node;
  }

  template <typename Label>
  static std::string Shown(const engine::Node& node) {
    return node.GetComponent<Label>()->GetText();
  }

  // Members are built in this order: the language variables are set and the folder exists before
  // the engine starts, and both outlast it at the end. With LC_ALL and LC_MESSAGES unset, LANG
  // decides, so the developer's own locale has no effect.
  testsupport::ScopedEnv all{"LC_ALL", nullptr}, messages{"LC_MESSAGES", nullptr}, lang{"LANG", "C.UTF-8"};
  testsupport::TempDir tmp;
  engine::Engine engine{Assets(tmp.Path())};
  engine::LogCapture log;
};

TEST_F(LiveLanguageTest, ItemsTakeTheirNodesLabelBeforeTheFirstFrameAndFollowEveryChange) {
  engine::Node& both = Labelled<engine::ui::RichText, engine::ui::Text>("Both");
  engine::Node& plain = Labelled<engine::ui::Text>("Plain");
  engine::Node& world = Labelled<engine::ui::WorldText>("World");
  // This item has no label to write to, so it must not appear in the list counted further down.
  Labelled<>("Bare");
  EXPECT_EQ(Shown<engine::ui::Text>(plain), "as built") << "nothing is written before the first frame";
  // Items look for their label at their start, which happens in this frame.
  engine.Frames(1);
  struct Case {
    const char* language;
    int value;
    const char* text;
    const char* tag;
  } cases[] = {{"English", 1, "Level Complete!", "en"}, {"Arabic", 12, "اكتمل المستوى!", "ar"},
               {"Japanese", 3, "レベルクリア！", "ja"}, {"German", 4, "Level geschafft!", "de"}};
  UIProbe& view = UIMgr::OpenUI<UIProbe>();
  engine.Frames(1);
  for (const Case& c : cases) {
    TBL_Language::Instance().ChangeLanguage(c.value);
    EXPECT_EQ(Shown<engine::ui::RichText>(both), c.text) << c.language;
    // A search for Text also finds the RichText, which was added first, so index 1 is the plain
    // label. It keeps its old text because an item writes to a single label.
    EXPECT_EQ(both.GetComponents<engine::ui::Text>()[1]->GetText(), "as built") << "the rich label only";
    EXPECT_EQ(Shown<engine::ui::Text>(plain), c.text) << c.language;
    EXPECT_EQ(Shown<engine::ui::WorldText>(world), c.text) << c.language;
    EXPECT_EQ(view.Shown(), TBL_Language::Instance().GetLanguage("Common_1")) << c.language;
    EXPECT_EQ(view.Fixed(), c.text) << "an item of a template, " << c.language;
    EXPECT_EQ(engine::ui::Text::InterfaceLanguage(), c.tag) << c.language;
  }
  // German was the last case, and its text for "Common_1" is "OK".
  EXPECT_EQ(view.Shown(), "OK");
  view.Close();
  TBL_Language::Instance().ChangeLanguage(12);
  EXPECT_EQ(view.Shown(), "حسنًا") << "a hidden view is re-labelled too";
  // The four are the items on Both, Plain and World and the one on the view's Fixed label. Title
  // is keyed without an item, so it is not counted.
  EXPECT_EQ(Common::LanguageMgr::Instance().languageItems.size(), 4u) << "a node without a label is left out";

  // A destroyed node's item is skipped, and goes when the next item comes: every board brings
  // new ones, so over an evening the list would otherwise only grow.
  engine::Node::Destroy(&world);
  // The destruction takes effect in this frame, so the next change of language meets an item whose
  // node is gone.
  engine.Frames(1);
  TBL_Language::Instance().ChangeLanguage(1);
  EXPECT_EQ(Shown<engine::ui::Text>(plain), "Level Complete!");
  // Each pass lists one item and destroys its node; the next item to be listed clears it out.
  // Without that clearing, the list would end with more than fifty entries.
  for (int board = 0; board < 50; ++board) {
    engine::Node& label = Labelled<engine::ui::Text>("OnABoard");
    engine.Frames(1);  // listed at its start
    engine::Node::Destroy(&label);
    engine.Frames(1);
  }
  Labelled<engine::ui::Text>("Last");
  engine.Frames(1);
  // Left are Both, Plain, the view's Fixed label and Last; World and the fifty board labels are
  // gone.
  EXPECT_EQ(Common::LanguageMgr::Instance().languageItems.size(), 4u) << "the three left and the last";
  EXPECT_EQ(log.ErrorCount(), 0);
}

}  // namespace
