/*
 * Runs short scripts of commands such as tap-node, dump and open-view against a live engine, and
 * checks the text that comes back. The fixture opens one view whose close button counts into
 * `clicks`, and Run turns a script into one string, either its output or the error that stopped
 * it. A test then looks for a phrase in that string or parses it, and where a tap or an opening
 * matters it also checks the counter or the view.
 */
#include "ViewFixture.h"

#include "engine/script/ScriptRunner.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "packages/common/widgets/UIButton.h"
#include "packages/common/widgets/UIText.h"
#include "packages/resframe/UIScript.h"

#include <sstream>

using namespace viewtest;
using namespace MarlResFrame::UI;

namespace {

class UIScriptTest : public ViewTest {
 protected:
  UIScriptTest() {
    AddUIScript(engine.Scripts());
    // The only registration this fixture makes, which is why the open-view error in the last test
    // lists UIPanelA alone in its brackets.
    UIMgr::RegisterView<UIPanelA>();
    a = &UIMgr::OpenUI<UIPanelA>();
    a->ViewNode()->Find("Root/CloseBt")->GetComponent<UIButton>()->OnClick([this] { ++clicks; });
    // The close button's rectangle: the middle of the screen.
    auto& rect = a->ViewNode()->Find("Root/CloseBt")->AddComponent<engine::ui::RectTransform>();
    rect.sizeDelta = {200, 100};
    engine.Frame();
  }
  // Runs a script; the dump lines, or the error that stopped it.
  std::string Run(const std::string& script) {
    std::ostringstream out;
    // The runner moves time through the callback, so the frames a script asks for have passed
    // before Run returns.
    engine::ScriptRunner runner(engine.GetApp(), [this] { engine.Frame(); }, out);
    std::istringstream in(script);
    try {
      runner.Load(in, "test");
      runner.Run();
    } catch (const engine::ScriptError& e) {
      // Output written before the error is dropped, so a caller gets either dump lines or an
      // error, never both.
      return std::string("error: ") + e.what();
    }
    return out.str();
  }
  // Still usable after Close: the last test closes the view, reopens it by script and asks this
  // same object whether it is shown.
  UIPanelA* a = nullptr;
  int clicks = 0;
};

TEST_F(UIScriptTest, TapNodeTapsTheCentreOfAShownViewsNode) {
  // Like tap, the release is seen by the next frame.
  EXPECT_EQ(Run("tap-node UIPanelA/Root/CloseBt\nframes 1\n"), "");
  EXPECT_EQ(clicks, 1);
}

TEST_F(UIScriptTest, TapNodeStopsOnAnUnknownHiddenOrCoveredNode) {
  struct Case {
    std::string script, error;
  };
  // Each case stops at a different check: the view's name, the path below it, the node's active
  // state, and what lies on top at its centre. Title shares its centre with its later sibling
  // CloseBt.
  const Case cases[] = {
      {"tap-node UINothing/Root\n", "no view UINothing is open"},
      {"tap-node UIPanelA/Root/Nope\n", "no node UIPanelA/Root/Nope"},
      {"tap-node UIPanelA/Root/Row\n", "the node UIPanelA/Root/Row is hidden"},
      {"tap-node UIPanelA/Root/Title\n", "UIPanelA/Root/Title is covered by UIPanelA/Root/CloseBt"},
  };
  for (const Case& c : cases) {
    const std::string got = Run(c.script);
    EXPECT_NE(got.find(c.error), std::string::npos) << got;
  }
  // BG and CloseBt hold the template's only images. With both off nothing at that point accepts a
  // tap, since the label itself does not.
  a->ViewNode()->Find("BG")->SetActive(false);
  a->ViewNode()->Find("Root/CloseBt")->SetActive(false);
  const std::string nothing = Run("tap-node UIPanelA/Root/Title\n");
  EXPECT_NE(nothing.find("nothing takes a tap at the centre of UIPanelA/Root/Title"), std::string::npos) << nothing;
  a->ViewNode()->Find("BG")->SetActive(true);
  a->ViewNode()->Find("Root/CloseBt")->SetActive(true);
  // A popup in front, its background over the whole screen.
  UIMgr::OpenUI<UIPopup>();
  engine.Frames(20);
  const std::string covered = Run("tap-node UIPanelA/Root/CloseBt\n");
  // The expected text ends at the slash, so it does not matter which of the popup's nodes is on
  // top.
  EXPECT_NE(covered.find("UIPanelA/Root/CloseBt is covered by UIPopup/"), std::string::npos) << covered;
  // And a plain tap there reaches the popup, not the view below.
  EXPECT_EQ(Run("tap 270 480\nframes 1\n"), "");
  // The counter covers the whole test, so this also shows that none of the refused tap-node
  // commands reached the button.
  EXPECT_EQ(clicks, 0);
  UIMgr::CloseUI<UIPopup>();
  engine.Frames(20);
  a->Close();
  // A closed view is still known by name, so the message differs from the one for UINothing.
  EXPECT_NE(Run("tap-node UIPanelA/Root/CloseBt\n").find("the view UIPanelA is not shown"), std::string::npos);
}

TEST_F(UIScriptTest, DumpNamesTheShownViewsBackToFrontAndTheirVisibleLabels) {
  // Opened before UIPanelB but expected last in the dump, which tells layer order from opening
  // order.
  UIMgr::OpenUI<UIPopup>();
  UIMgr::OpenUI<UIPanelB>();
  UIMgr::GetUI<UIPanelB>().UITexts()[0]->SetText("second");
  const nlohmann::json dump = nlohmann::json::parse(Run("dump\n"));
  EXPECT_EQ(dump["views"], nlohmann::json::parse(R"(["UIPanelA", "UIPanelB", "UIPopup"])"));  // Ground, then Top
  const nlohmann::json& texts = dump["texts"]["UIPanelB"];
  EXPECT_EQ(texts["UIPanelB/Root/Title"], "second");
  EXPECT_EQ(texts["UIPanelB/Root/Free"], "as written");
  EXPECT_FALSE(texts.contains("UIPanelB/Root/Row"));  // hidden
}

TEST_F(UIScriptTest, OpenViewOpensARegisteredViewAndNamesTheOthersWhenItCannot) {
  // The fixture has already opened the view, so without this the IsShow check below would prove
  // nothing.
  a->Close();
  EXPECT_EQ(Run("open-view UIPanelA\n"), "");
  EXPECT_TRUE(a->IsShow());
  EXPECT_NE(Run("open-view UIPanelZ\n").find("no view named UIPanelZ can be opened (UIPanelA)"), std::string::npos);
}

}  // namespace
