#include "PuzzleFixture.h"

#include "game/core/AF_Earn.h"
#include "game/core/DeveloperPanel.h"
#include "game/core/GameModel.h"
#include "game/ui/UITest.h"
#include "packages/common/model/BaseModelEvent.h"
#include "packages/common/widgets/UIButton.h"
#include "packages/resframe/UIMgr.h"
#include "tests/support/GameHost.h"

namespace puzzle_test {
namespace {

// The panel's shortcuts on a board, as the model and the host hear them: each balance button
// announces the balances once, the level button announces nothing, and the attribution button
// records a non-organic install on the device without a call to the host.
class DeveloperPanelTest : public PuzzleFixture, public Common::BaseModelEvent {
 protected:
  void SetUp() override {
    StartBoard({{1, 2}, {2, 1}, {}});
    engine_.GetInput().QueueKeyDown(engine::Key::F12);
    engine_.Frame();
    GameModel::Instance().RegisterDataUpdate(this);
  }
  void TearDown() override { GameModel::Instance().UnRegisterDataUpdate(this); }
  void UpdateData(std::int32_t code) override { events.push_back(code); }

  void Press(const std::string& button) {
    engine::Node* node = MarlResFrame::UI::UIMgr::GetUI<GameUI::UITest>().ViewNode()->Find("Root/Panel/" + button);
    ASSERT_NE(node, nullptr) << button;
    node->GetComponent<UIButton>()->OnPointerClick({});
    engine_.Frame();
  }

  std::vector<std::int32_t> events;
};

TEST_F(DeveloperPanelTest, TheBalanceButtonsAnnounceEachChangeAndTheLevelButtonNone) {
  ASSERT_TRUE(MarlResFrame::UI::UIMgr::GetUI<GameUI::UITest>().IsShow());
  EXPECT_TRUE(DeveloperPanel::Enabled());
  const GamePrefs& prefs = GamePrefs::Instance();
  Press("AddCash");
  Press("AddCash");
  EXPECT_FLOAT_EQ(prefs.Cash(), 400);
  EXPECT_EQ(events, (std::vector<std::int32_t>{0, 0}));
  Press("AddGoods");
  EXPECT_FLOAT_EQ(prefs.Goods(), 200);
  Press("AddLevel");
  EXPECT_EQ(prefs.CurLevel(), 11);
  EXPECT_EQ(events, (std::vector<std::int32_t>{0, 0, 0}));
}

TEST_F(DeveloperPanelTest, TheAttributionButtonRecordsANonOrganicInstallWithoutAskingTheHost) {
  ASSERT_EQ(AF_Earn::Instance().AF_EarnSwitch(), 0);
  const std::size_t calls = testsupport::GameHost().Calls().size();
  Press("Af");
  EXPECT_EQ(AF_Earn::Instance().AF_EarnSwitch(), 1);
  EXPECT_TRUE(AF_Earn::Instance().Sw());
  EXPECT_EQ(testsupport::GameHost().Calls().size(), calls);
  EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace puzzle_test
