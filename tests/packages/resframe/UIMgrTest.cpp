/*
 * Drives views through UIMgr from first request to destruction and checks what each step does to
 * the view's object, its node tree and its callback counts. Asking for a view only hands out an
 * object; opening it builds the tree under a layer, and closing hides that tree for later reuse
 * until the view is destroyed. Frames are stepped by hand, so updates, routines, closing
 * animations and deferred removal happen only when a test advances the engine. Further tests cover
 * language refresh, lookups that fail, templates that cannot be opened, the safe area and a second
 * UI root.
 */
#include "ViewFixture.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiLayout.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/TemplateLibrary.h"
#include "packages/common/widgets/UIButton.h"
#include "packages/common/widgets/UIText.h"
#include "packages/common/widgets/UITextPro.h"
#include "packages/resframe/UIMy.h"

using namespace viewtest;
using namespace MarlResFrame::UI;

namespace {

// The tree stays absent until Open, so code that holds a view from GetUI must expect a null
// ViewNode.
TEST_F(ViewTest, GetUIHandsOutOneObjectAndLoadsNothing) {
  UIPanelA& a = UIMgr::GetUI<UIPanelA>();
  EXPECT_EQ(&UIMgr::GetUI<UIPanelA>(), &a);
  EXPECT_EQ(a.ViewNode(), nullptr);
  EXPECT_FALSE(a.IsInit());
  EXPECT_EQ(a.counts.init, 0);
  EXPECT_EQ(a.ClassName(), "UIPanelA");
}

TEST_F(ViewTest, TheFirstOpenBuildsTheTreeUnderItsLayerThenInitLanguageAndShow) {
  UIPanelA& a = UIMgr::OpenUI<UIPanelA>();
  ASSERT_NE(a.ViewNode(), nullptr);
  EXPECT_EQ(a.ViewNode()->Name(), "UIPanelA");
  EXPECT_EQ(a.ViewNode()->Parent(), &Layer(UILayer::Ground));
  EXPECT_TRUE(a.IsInit());
  EXPECT_TRUE(a.IsShow());
  EXPECT_TRUE(a.ViewNode()->ActiveSelf());
  EXPECT_EQ(a.counts.init, 1);
  EXPECT_EQ(a.counts.language, 1);
  EXPECT_EQ(a.counts.show, 1);
  // The texts, inactive ones too, in tree order, with their keys' texts in the current language.
  ASSERT_EQ(a.UITexts().size(), 3u);
  EXPECT_EQ(a.UITexts()[0]->GetText(), "OK");
  EXPECT_EQ(a.UITexts()[1]->GetText(), "as written");
  EXPECT_EQ(a.UITexts()[2]->GetText(), "Close");
  ASSERT_EQ(a.UITextPros().size(), 1u);
  EXPECT_EQ(a.UITextPros()[0]->GetText(), "Add Bottle");
}

TEST_F(ViewTest, OpeningAShownViewShowsItAgainInFrontWithoutASecondInit) {
  UIPanelA& a = UIMgr::OpenUI<UIPanelA>();
  UIPanelB& b = UIMgr::OpenUI<UIPanelB>();
  EXPECT_EQ(b.ViewNode()->GetSiblingIndex(), 1);  // shown last: in front
  // Opening moves the view to the end of its layer: a goes from index 0 to 1 and b drops to 0.
  // ShownViews follows the same order, with the latest shown last.
  a.Open();
  EXPECT_EQ(a.counts.init, 1);
  EXPECT_EQ(a.counts.language, 1);
  EXPECT_EQ(a.counts.show, 2);
  EXPECT_EQ(a.ViewNode()->GetSiblingIndex(), 1);
  EXPECT_EQ(Mgr().ShownViews(), (std::vector<UIBase*>{&b, &a}));
}

TEST_F(ViewTest, CloseHidesAndKeepsTheTreeForTheNextOpen) {
  UIPanelA& a = UIMgr::OpenUI<UIPanelA>();
  engine::Node* node = a.ViewNode();
  // This text acts as a marker. A rebuilt tree or a second language pass on reopening would
  // replace it with the text of its key.
  a.UITexts()[0]->SetText("kept");
  UIMgr::CloseUI<UIPanelA>();
  EXPECT_FALSE(a.IsShow());
  EXPECT_FALSE(node->ActiveSelf());
  EXPECT_EQ(a.counts.close, 1);
  a.Open();
  EXPECT_EQ(a.ViewNode(), node);
  EXPECT_EQ(a.counts.init, 1);
  EXPECT_EQ(a.counts.language, 1);
  EXPECT_EQ(a.UITexts()[0]->GetText(), "kept");
  // Close on a view never opened does nothing.
  UIMgr::GetUI<UIPanelB>().Close();
  EXPECT_EQ(UIMgr::GetUI<UIPanelB>().counts.close, 0);
}

TEST_F(ViewTest, OnlyShownViewsThatAskForItAreUpdatedEachFrame) {
  UIPanelA& a = UIMgr::OpenUI<UIPanelA>();
  UIPanelB& b = UIMgr::OpenUI<UIPanelB>();
  engine.Frames(3);
  EXPECT_EQ(a.counts.update, 0);
  a.SetIsUpdate(true);
  b.SetIsUpdate(true);
  // b asks for updates but is closed before a frame runs, so its count stays at 0. Being shown and
  // asking are both required.
  b.Close();
  engine.Frames(3);
  EXPECT_EQ(a.counts.update, 3);
  EXPECT_EQ(b.counts.update, 0);
}

TEST_F(ViewTest, DestroyDropsTheTreeAndTheNextGetUIMakesANewView) {
  UIPanelA& a = UIMgr::OpenUI<UIPanelA>();
  a.Destroy();
  EXPECT_EQ(a.counts.destroy, 1);
  EXPECT_EQ(a.ViewNode(), nullptr);
  // The flag outlives the tree, so IsInit alone does not tell that a view can be used; ViewNode
  // does.
  EXPECT_TRUE(a.IsInit());
  // The old view is released in this frame, so a must not be touched from here on. Its counts are
  // read above for that reason.
  engine.Frame();
  UIPanelA& again = UIMgr::OpenUI<UIPanelA>();
  EXPECT_EQ(again.counts.init, 1);
  ASSERT_NE(again.ViewNode(), nullptr);
  EXPECT_EQ(Layer(UILayer::Ground).ChildCount(), 1u);
}

// Unlike the panels, this kind gives a further object while the earlier ones are shown. CloseUI
// picks the latest, and the next OpenUI takes the closed object with its tree, so its init count
// stays at 1 instead of a third object being made.
TEST_F(ViewTest, ManyViewsAreHandedOutSideBySideAndReusedOnceClosed) {
  UIListItem& first = UIMgr::OpenUI<UIListItem>();
  UIListItem& second = UIMgr::OpenUI<UIListItem>();
  EXPECT_NE(&first, &second);
  EXPECT_EQ(first.ViewNode()->Parent(), &Layer(UILayer::Middle));
  UIMgr::CloseUI<UIListItem>();  // the later one
  engine.Frames(20);             // the scale-out runs its course
  EXPECT_TRUE(first.IsShow());
  EXPECT_FALSE(second.IsShow());
  EXPECT_EQ(second.counts.close, 1);
  UIListItem& third = UIMgr::OpenUI<UIListItem>();
  EXPECT_EQ(&third, &second);
  EXPECT_EQ(third.counts.init, 1);
  // A tap on its close button closes it.
  third.ViewNode()->Find("Root/CloseBt")->GetComponent<UIButton>()->OnPointerClick({});
  engine.Frames(20);
  EXPECT_FALSE(third.IsShow());
}

TEST_F(ViewTest, ARoutineOfAClosedViewNeverFinishes) {
  UIPanelA& a = UIMgr::OpenUI<UIPanelA>();
  int ran = 0;
  a.Wait(0.5f, [&] { ++ran; });
  // Ten frames at 60 a second are about 0.17 s, so the 0.5 s wait is still pending when the view
  // closes. The 60 frames after that would be ample for it to end.
  engine.Frames(10);
  a.Close();
  engine.Frames(60);
  EXPECT_EQ(ran, 0);
  a.Open();
  a.Wait(0.1f, [&] { ++ran; });
  // Adding 10 instead of 1 tells the two routines apart: the final 1 means that only the first
  // ran, where 11 would mean both had.
  const auto stopped = a.Wait(0.1f, [&] { ran += 10; });
  // False is the expected answer for a routine that was pending and is now stopped, so it is not a
  // sign of failure.
  EXPECT_FALSE(a.StopCor(stopped));
  engine.Frames(10);
  EXPECT_EQ(ran, 1);
}

TEST_F(ViewTest, RefreshLanguageReachesHiddenViewsAndRowsFoundLaterAndSkipsUnopenedOnes) {
  UIPanelA& a = UIMgr::OpenUI<UIPanelA>();
  UIMgr::GetUI<UIPanelB>();
  // The row is made after the view has collected its texts, so a language refresh would pass it
  // by. FindText adds it to the list, and asking again adds nothing: 3 texts become 4, not 5.
  engine::Node& row = engine::Node::Create("Row2", a.ViewNode()->Find("Root"));
  row.AddComponent<UIText>().key = "Game_2";
  EXPECT_EQ(a.FindText<UIText>("Root/Row2")->key, "Game_2");
  a.FindText<UIText>("Root/Row2");  // registered once
  a.Close();
  Mgr().RefreshLanguage();
  // One pass came from opening and one from the refresh, though the view was hidden by then.
  EXPECT_EQ(a.counts.language, 2);
  EXPECT_EQ(UIMgr::GetUI<UIPanelB>().counts.language, 0);
  EXPECT_EQ(a.UITexts().size(), 4u);
  EXPECT_EQ(row.GetComponent<UIText>()->GetText(), "Restart");
  // A key the table lacks shows its placeholder, and says so.
  row.GetComponent<UIText>()->key = "No_Such_Key";
  Mgr().RefreshLanguage();
  EXPECT_EQ(row.GetComponent<UIText>()->GetText(), "Null_No_Such_Key");
  EXPECT_TRUE(log.Contains("Null Language No_Such_Key"));
}

// The framework's own words, readable (not runs of U+FFFD): "cannot find this widget", "cannot find
// the widget", "no component".
TEST_F(ViewTest, FindLogsWhatIsMissingInTheFrameworksOwnWords) {
  UIPanelA& a = UIMgr::OpenUI<UIPanelA>();
  EXPECT_EQ(a.Find("Root/Nope"), nullptr);
  EXPECT_TRUE(log.Contains("找不到该控件! Root/Nope"));
  EXPECT_EQ(a.Find<UIButton>("Root/Title"), nullptr);
  EXPECT_TRUE(log.Contains("没有组件! <UIButton>"));
  EXPECT_EQ(a.Find<UIText>("Root/Gone"), nullptr);
  EXPECT_TRUE(log.Contains("找不到的控件! Root/Gone"));
  // The flag passed as true below makes both forms of Find silent, for widgets that may rightly be
  // absent. The count is compared because the same path has already been logged above.
  const int errors = log.ErrorCount();
  EXPECT_EQ(UIPanelA::Find<UIText>(a.game(), "Root/Gone", true), nullptr);
  EXPECT_EQ(UIPanelA::Find(a.game(), "Root/Gone", true), nullptr);
  EXPECT_EQ(log.ErrorCount(), errors);
}

// OpenUI returns a reference even when nothing could be opened, so the caller has to look at
// ViewNode. The empty layer at the end shows that no failed attempt left part of a tree behind.
TEST_F(ViewTest, ATemplateThatIsMissingDamagedOrRootlessOpensNothingAndTheGameGoesOn) {
  UIMissing& missing = UIMgr::OpenUI<UIMissing>();
  EXPECT_TRUE(log.Contains("内部资源为空！ UI/UIMissing"));
  EXPECT_EQ(missing.ViewNode(), nullptr);
  EXPECT_FALSE(missing.IsInit());
  EXPECT_EQ(missing.counts.init, 0);
  EXPECT_EQ(UIMgr::OpenUI<UIBroken>().ViewNode(), nullptr);
  EXPECT_TRUE(log.Contains("the view UIBroken is not opened"));
  EXPECT_EQ(UIMgr::OpenUI<UIRootless>().ViewNode(), nullptr);
  EXPECT_TRUE(log.Contains("the view UIRootless is not opened: its template has no \"Root\""));
  engine.Frame();
  EXPECT_EQ(Layer(UILayer::Ground).ChildCount(), 0u);
  // Still registered: once the template is there, the next Open builds it.
  Put(tmp.Path(), "UIMissing", R"({"children": [{"name": "Root"}]})");
  missing.Open();
  EXPECT_NE(missing.ViewNode(), nullptr);
  EXPECT_EQ(missing.counts.init, 1);
}

TEST_F(ViewTest, TheRootShrinksToTheSafeArea) {
  // Set before opening. The canvas is 1080 units wide for 540 pixels, a factor of 2, so the rows
  // 40 and 900 become 80 and 1800 in the root's bounds.
  engine::ui::Screen::SetSafeArea(engine::ui::UiRect{{0, 40}, {540, 900}});  // pixels: a notch and a bar
  UIPanelA& a = UIMgr::OpenUI<UIPanelA>();
  const auto root = engine::ui::UiLayout::Find(*a.ViewNode()->Find("Root"));
  EXPECT_NEAR(root->CanvasBounds().min.y, 80, 1e-3f);
  EXPECT_NEAR(root->CanvasBounds().max.y, 1800, 1e-3f);
  EXPECT_NEAR(root->CanvasBounds().max.x, 1080, 1e-3f);
}

TEST_F(ViewTest, ASecondUIRootRemovesItself) {
  UIMgr& first = Mgr();
  engine::TemplateLibrary::Current().Find(UIMgr::kRootTemplate)->Instantiate();
  // The surplus root is still in the graph until a frame has run, so the count of roots is taken
  // after it.
  engine.Frame();
  EXPECT_EQ(&UIMgr::Instance(), &first);
  EXPECT_EQ(engine.Graph().Roots().size(), 1u);
}

// Adds nothing of its own, so the title and the close button come from UIMy. The class name does
// double duty, as the template's name and as the title shown.
class UITitled : public UIMy {};

TEST_F(ViewTest, UIMyShowsItsNameAndClosesFromItsButton) {
  Put(tmp.Path(), "UITitled", R"({"children": [
      {"name": "Root", "children": [{"name": "TitleText", "components": [{"type": "UIText"}]},
                                    {"name": "CloseBt", "components": [{"type": "Image"}, {"type": "UIButton"}]}]},
      {"name": "BG"}]})");
  UITitled& view = UIMgr::OpenUI<UITitled>();
  EXPECT_EQ(view.GetUILayer(), UILayer::Middle);
  EXPECT_EQ(view.ViewNode()->Find("Root/TitleText")->GetComponent<UIText>()->GetText(), "UITitled");
  EXPECT_EQ(view.UITexts().size(), 1u);
  view.ViewNode()->Find("Root/CloseBt")->GetComponent<UIButton>()->OnPointerClick({});
  // Gives a closing animation time to run out, since the check is on the tree being hidden and not
  // on IsShow.
  engine.Frames(20);
  EXPECT_FALSE(view.ViewNode()->ActiveSelf());
}

}  // namespace
