// The exchange screen and its popups on the shipped templates and tables: built once, a card
// selector, rows that show their state, the cash-out popup's rules, the countdown that goes on
// while the screen is hidden, the instructions, and a live language change that mirrors it.
#include "engine/boot/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/InterfaceLanguage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiLayout.h"
#include "packages/common/CommonComponents.h"
#include "packages/common/model/AppFace.h"
#include "packages/common/util/CommonSettings.h"
#include "packages/common/widgets/UIButton.h"
#include "packages/common/widgets/UIText.h"
#include "packages/common/widgets/UITextPro.h"
#include "packages/exchange/AppFace.h"
#include "packages/exchange/ExchangeGamePrefs.h"
#include "packages/exchange/TBL_CardRes.h"
#include "packages/exchange/TBL_Exchange_Language.h"
#include "packages/exchange/UIExchange.h"
#include "packages/exchange/UIExchange_ApprovalNeeded.h"
#include "packages/exchange/UIExchange_CashOut.h"
#include "packages/exchange/UIExchange_Instructions.h"
#include "packages/exchange/Utils_Exchange.h"
#include "packages/resframe/ResFrameComponents.h"
#include "packages/resframe/UIMgr.h"
#include "tests/support/FailOnEscapes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Exchange;
using MarlResFrame::UI::UIMgr;

namespace {

// The analytics events the Common facade passes on, as the host would get them.
class Heard : public Common::AppFace {
 public:
  // Kept in order of arrival, so a test can compare the whole list and notice an extra event as
  // well as a missing one.
  std::vector<std::string> events;
  void Log_Upload(const std::string& key) override { events.push_back(key); }
};

// The Exchange facade as the game answers it: amounts in the local currency, toasts heard.
class Shown : public Exchange::AppFace {
 public:
  std::vector<std::string> notices;
  void NoticeMsg(const std::string& str) override { notices.push_back(str); }
  // Goes through the real currency conversion, so the texts expected below, such as "$10" for a
  // need of 1000, depend on the shipped currency table.
  std::string GetCurrencyValue(float value) override { return Utils_Exchange::ToCurrencyValue(value); }
};

class ExchangeScreenTest : public ::testing::Test {
 protected:
  // Loads the shipped assets from the source tree, so a changed template path or table value can
  // fail these tests. The null backend gives the engine a 540 by 960 target without a window.
  static engine::EngineOptions Options() {
    engine::EngineOptions options;
    options.assets = std::filesystem::path(DECANT_SOURCE_DIR) / "assets";
    options.backend = std::make_unique<engine::render::NullBackend>(540, 960);
    return options;
  }
  // Component types and settings are registered before any screen is opened, since the templates
  // are built from them. The body runs after all members are constructed, so heard and face are
  // complete objects when the facades receive their addresses.
  ExchangeScreenTest() {
    Common::RegisterCommonComponents(engine.Components());
    MarlResFrame::RegisterResFrameComponents(engine.Components());
    Common::RegisterCommonSettings(engine.GetApp().GetSettings());
    Common::AppFace::Self().AssembleAppFace(&heard);
    Exchange::AppFace::Self().AssembleAppFace(&face);
    face.SetTaskValue(12);
    // The device's clock stands still but for the time the test moves it on.
    engine.GetApp().GetTime().SetWallClock([] { return 1'750'000'000.0; });
  }

  // Opens the screen, or shows it again, and returns it. Node and Row look inside the view, so
  // tests call this first.
  UIExchange& Screen() { return UIMgr::OpenUI<UIExchange>(); }
  engine::Node* Node(const std::string& path) { return UIMgr::GetUI<UIExchange>().ViewNode()->Find(path); }
  // Finds a prize's row by its id, and with rest a node below that row: Row(1, "Task_/Text") ends
  // in ExChangeItem_1/Task_/Text.
  engine::Node* Row(int id, const std::string& rest = "") {
    return Node("Root/Scroll/Content/ExChangeItem_" + std::to_string(id) + (rest.empty() ? "" : "/" + rest));
  }
  // A node that is not found counts as not visible instead of crashing the test.
  static bool Visible(const engine::Node* node) { return node && node->ActiveInHierarchy(); }
  // Calls the button's click handler directly, without pointer input or hit testing. ASSERT_NE
  // leaves only this helper, so a missing node is reported here and the test goes on.
  static void Press(engine::Node* node) {
    ASSERT_NE(node, nullptr);
    node->GetComponent<UIButton>()->OnPointerClick({});
  }
  template <typename View>
  engine::Node* In(const std::string& path) {
    return UIMgr::GetUI<View>().ViewNode()->Find(path);
  }
  // Runs frames at 60 a second plus one more, so a timer of exactly that length has passed: 0.5
  // gives 31 frames. This does not move the device's clock, which tests advance separately with
  // AdvanceClocks.
  void Seconds(double seconds) { engine.Frames(static_cast<int>(seconds * 60) + 1); }

  engine::Engine engine{Options()};
  // Declared after the engine because it needs the running app.
  testsupport::FailOnEscapes escapes{engine.GetApp()};
  Heard heard;
  Shown face;
};

TEST_F(ExchangeScreenTest, TheScreenIsBuiltOnceWithARowPerPrizeAndAnEntryPerCard) {
  Screen();
  // Closing and opening again is the point of the test: if the second opening built its rows anew,
  // the counts below would be higher.
  UIMgr::CloseUI<UIExchange>();
  UIExchange& screen = Screen();
  ASSERT_EQ(screen.exchangeItems.size(), 9u);
  ASSERT_EQ(screen.exchangeCardItems.size(), 6u);
  const engine::Node& content = *Node("Root/Scroll/Content");
  EXPECT_EQ(content.ChildCount(), 10u) << "the template and nine rows, made once";
  for (int id = 1; id <= 9; ++id) EXPECT_TRUE(Visible(Row(id))) << id;
  EXPECT_FALSE(Visible(Node(UIExchange::kRowTemplate)));
  EXPECT_FALSE(Visible(Node(UIExchange::kCardTemplate)));
  EXPECT_EQ(screen.titleText->GetText(), "TOP PRIZE $2000");
  EXPECT_EQ(screen.lastCardItem, screen.exchangeCardItems.front().get()) << "the first card is selected at the first showing";
  EXPECT_TRUE(Visible(Node("Root/Cards/CardItem_1/Select")));
  EXPECT_FALSE(Visible(Node("Root/Cards/CardItem_2/Select")));
}

TEST_F(ExchangeScreenTest, ARowShowsExactlyItsStateWithItsBalanceProgress) {
  face.SetCashValue(500);
  Screen();
  EXPECT_TRUE(Visible(Row(1, "Unlocked_")));
  for (const char* group : {"Unlockeable_", "Task_", "Complete_"}) EXPECT_FALSE(Visible(Row(1, group))) << group;
  // 500 of the 1000 needed fills half the bar, and the same two amounts appear in the label as
  // $5/$10.
  EXPECT_FLOAT_EQ(Row(1, "Unlocked_/Bt/Fill")->GetComponent<engine::ui::Image>()->fillAmount, 0.5f);
  EXPECT_EQ(Row(1, "Unlocked_/Bt/Text")->GetComponent<UIText>()->GetText(), "$5/$10");
  EXPECT_EQ(Row(1, "RewardText")->GetComponent<UIText>()->GetText(), "$10");
  EXPECT_NE(Row(1, "Unlocked_/Bt/CashImg")->GetComponent<engine::ui::Image>()->sprite, nullptr);
  EXPECT_EQ(Row(1, "Unlocked_/Tag/Label")->GetComponent<UIText>()->GetText(), "Keep playing to unlock");
  face.SetCashValue(1000);
  // The row drawn at 500 takes up the new balance through Refresh, and its visible group changes
  // from Unlocked_ to Unlockeable_.
  UIMgr::GetUI<UIExchange>().Refresh();
  EXPECT_TRUE(Visible(Row(1, "Unlockeable_/Bt")));
  EXPECT_FALSE(Visible(Row(1, "Unlocked_")));
}

TEST_F(ExchangeScreenTest, TheSelectedCardMovesItsHighlightAndAClaimKeepsIt) {
  face.SetCashValue(1000);
  UIExchange& screen = Screen();
  // The list counts from 0 and the node names from 1, so index 2 is CardItem_3 and index 4 further
  // down is card 5.
  screen.Click(*screen.exchangeCardItems[2]);
  EXPECT_FALSE(Visible(Node("Root/Cards/CardItem_1/Select")));
  EXPECT_TRUE(Visible(Node("Root/Cards/CardItem_3/Select")));
  // LoadCard returns the same sprite for the same number, so comparing pointers is enough to tell
  // which picture a row shows.
  const auto card3 = Table::TBL_CardRes::Instance().LoadCard(3);
  EXPECT_EQ(Row(1, "CardImg")->GetComponent<engine::ui::Image>()->sprite, card3);
  Press(Row(1, "Unlockeable_/Bt"));
  UIMgr::GetUI<UIExchange_CashOut>().inputField->SetText("me@example.org");
  Press(In<UIExchange_CashOut>("Root/Panel/Bt"));
  EXPECT_EQ(ExchangeGamePrefs::Instance().ExchangeCardKey("1"), 3);
  // Row 1 was claimed with card 3 and holds to the saved key. Row 2 has no claim and follows the
  // selection to card 5.
  screen.Click(*screen.exchangeCardItems[4]);
  EXPECT_EQ(Row(1, "CardImg")->GetComponent<engine::ui::Image>()->sprite, card3) << "a claimed row keeps its card";
  EXPECT_EQ(Row(2, "CardImg")->GetComponent<engine::ui::Image>()->sprite, Table::TBL_CardRes::Instance().LoadCard(5));
}

TEST_F(ExchangeScreenTest, TheCashOutRefusesAnEmptyFieldSendsOneEventAndKeepsTheTextForNextTime) {
  face.SetCashValue(1500);
  // The goods balance makes row 9 claimable later in the test, apart from the cash that row 1
  // spends.
  face.SetGoodsValue(2000);
  Screen();
  Press(Row(1, "Unlockeable_/Bt"));
  auto& cashOut = UIMgr::GetUI<UIExchange_CashOut>();
  ASSERT_TRUE(cashOut.IsShow());
  Press(In<UIExchange_CashOut>("Root/Panel/Bt"));
  // The refusal shows one toast and leaves the popup open and the cash untouched, so the player
  // can type and try again.
  EXPECT_EQ(face.notices, std::vector<std::string>{"Please enter your account first."});
  EXPECT_TRUE(cashOut.IsShow());
  EXPECT_FLOAT_EQ(face.CashValue(), 1500);
  // A single character is accepted: the field only has to be non-empty.
  cashOut.inputField->SetText("x");
  Press(In<UIExchange_CashOut>("Root/Panel/Bt"));
  Press(In<UIExchange_CashOut>("Root/Panel/Bt"));  // a second tap while it closes
  // The two taps must give one event and one payment, 1500 - 1000 = 500.
  EXPECT_EQ(heard.events, std::vector<std::string>{"Exchange_Unlockeable_1"});
  EXPECT_FLOAT_EQ(face.CashValue(), 500) << "spent once";
  EXPECT_TRUE(UIMgr::GetUI<UIExchange_ApprovalNeeded>().IsShow());
  // Level 12 plus the five levels prize 1 asks gives 17, and its whole limit of 86,400 seconds is
  // shown because the clock has not moved since the claim.
  EXPECT_EQ(UIMgr::GetUI<UIExchange_ApprovalNeeded>().text->GetText(), "Reach level 17 within 24h:00m:00s");
  EXPECT_TRUE(Visible(Row(1, "Task_")));
  // Gives the popups time to finish opening and closing before the next button is pressed.
  Seconds(0.5);
  Press(In<UIExchange_ApprovalNeeded>("Root/Panel/Bt"));
  Seconds(0.5);
  Press(Row(9, "Unlockeable_/Bt"));
  EXPECT_EQ(cashOut.inputField->GetText(), "x") << "the field keeps what was typed";
  Press(In<UIExchange_CashOut>("Root/Panel/CloseBt"));
  // Closing the second cash-out sends no event and spends no goods; the single event is still the
  // one from row 1.
  EXPECT_EQ(heard.events.size(), 1u) << "cancelled";
  EXPECT_FLOAT_EQ(face.GoodsValue(), 2000);
}

TEST_F(ExchangeScreenTest, TheCountdownTicksWhileTheScreenIsHiddenAndAPassedDeadlineUnlocksTheRow) {
  face.SetCashValue(1000);
  Screen();
  Press(Row(1, "Unlockeable_/Bt"));
  UIMgr::GetUI<UIExchange_CashOut>().inputField->SetText("x");
  Press(In<UIExchange_CashOut>("Root/Panel/Bt"));
  // The deadline is measured on the device's clock, moved here by 2 seconds, while the frames that
  // follow let the countdown refresh. 86,400 - 2 seconds reads 23h:59m:58s.
  engine.GetApp().GetTime().AdvanceClocks(2);
  Seconds(1.2);
  const std::string countdown = Row(1, "Task_/Text")->GetComponent<UITextPro>()->GetText();
  EXPECT_EQ(countdown, "Reach level <color=#FFF562>17</color> within <color=#FFF562>23h:59m:58s</color>");
  UIMgr::CloseUI<UIExchange_ApprovalNeeded>();
  UIMgr::CloseUI<UIExchange>();
  // Together with the earlier 2 seconds this is 86,402 after the claim, 2 past the deadline.
  engine.GetApp().GetTime().AdvanceClocks(86400);
  Seconds(1.5);
  // Read from the save before the screen is opened again, so the change must come from the tick
  // that runs while it is hidden, not from a refresh on opening.
  EXPECT_EQ(ExchangeGamePrefs::Instance().ExchangeStateType("1"), 0) << "back to Unlocked";
  Screen();
  EXPECT_TRUE(Visible(Row(1, "Unlocked_")));
  EXPECT_FLOAT_EQ(face.CashValue(), 0);
}

TEST_F(ExchangeScreenTest, TheInstructionsFitTheirTextAndScrollHalfASecondAfterTheFirstOpening) {
  Screen();
  Press(Node("Root/Bottom/InstructionsBt"));
  auto& help = UIMgr::GetUI<UIExchange_Instructions>();
  ASSERT_TRUE(help.IsShow());
  // Scrolling is off at the moment of opening and on after 0.6 seconds, just beyond the half
  // second it waits.
  EXPECT_FALSE(help.scr->Enabled());
  Seconds(0.6);
  EXPECT_TRUE(help.scr->Enabled());
  EXPECT_EQ(help.text->GetText().substr(0, 3), "1. ");
  // The text's box takes the height its content prefers, so longer instructions make it taller
  // instead of being cut off.
  EXPECT_FLOAT_EQ(help.text->GetNode().GetComponent<engine::ui::RectTransform>()->sizeDelta.y, help.text->PreferredHeight());
  Press(In<UIExchange_Instructions>("Root/Panel/Bt"));
  Seconds(0.5);
  EXPECT_FALSE(help.IsShow());
}

// The back key leaves the exchange as its arrow does, but a popup over it closes first.
TEST_F(ExchangeScreenTest, TheBackKeyClosesThePopupOverTheScreenThenTheScreen) {
  Screen();
  Press(Node("Root/Bottom/InstructionsBt"));
  Seconds(0.5);
  // The two keys have to do the same thing, and the order decides what each one meets: Escape
  // finds the popup in front and closes it, then Back finds only the screen.
  for (engine::Key key : {engine::Key::Escape, engine::Key::Back}) {
    engine.GetInput().QueueKeyDown(key);
    Seconds(0.5);
    if (key == engine::Key::Escape) {
      EXPECT_FALSE(UIMgr::GetUI<UIExchange_Instructions>().IsShow());
      EXPECT_TRUE(UIMgr::GetUI<UIExchange>().IsShow()) << "only the front popup closes";
    }
  }
  EXPECT_FALSE(UIMgr::GetUI<UIExchange>().IsShow());
}

TEST_F(ExchangeScreenTest, ALanguageChangeRelabelsTheOpenScreenAndMirrorsIt) {
  Screen();
  // Positions are in canvas units, not backend pixels: the card picture ends up beyond 540 on a
  // backend only 540 wide. They are looked up again on each call, so the same lambda works before
  // and after mirroring.
  const auto centre = [&](const std::string& path) { return engine::ui::UiLayout::Find(*Row(1, path))->CanvasCenter().x; };
  EXPECT_LT(centre("CardImg"), 540);
  Table::TBL_Exchange_Language::Instance().SetLanguageKey(12);
  // Setting the key selects the Arabic texts; RefreshLanguage then relabels the screen that is
  // already open and mirrors its layout.
  UIMgr::Instance().RefreshLanguage();
  EXPECT_TRUE(engine::ui::InterfaceLanguage::Mirrored());
  EXPECT_EQ(Row(1, "Unlocked_/Tag/Label")->GetComponent<UIText>()->GetText(), "واصل اللعب لفتح القفل");
  EXPECT_EQ(Node("Root/CardsLabel")->GetComponent<UIText>()->GetText(), "اختر بطاقتك");
  EXPECT_GT(centre("CardImg"), 540) << "the card picture moves to the reading start, the right";
  EXPECT_LT(engine::ui::UiLayout::Find(*Node("Root/Cards/CardItem_6"))->CanvasCenter().x,
            engine::ui::UiLayout::Find(*Node("Root/Cards/CardItem_1"))->CanvasCenter().x) << "the cards run right to left";
}

}  // namespace
