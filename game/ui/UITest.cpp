/*
 * Gives a developer buttons that change the saved game and trigger host or board actions directly.
 * OnInit binds them from a table of paths and member functions. The handlers that change the save
 * write through GamePrefs and then call ShowSaved, which reads the values back, so the label shows
 * what was really stored.
 */
#include "game/ui/UITest.h"

#include "engine/ui/Image.h"
#include "game/core/AF_Earn.h"
#include "game/core/DeveloperPanel.h"
#include "game/core/GameModel.h"
#include "game/core/GamePrefs.h"
#include "game/ui/UISample.h"
#include "game/water/GameControl.h"
#include "packages/common/util/DecimalText.h"
#include "packages/common/widgets/UIButton.h"
#include "packages/common/widgets/UIText.h"
#include "packages/exchange/Utils_Exchange.h"
#include "packages/platform/GameToPlatform.h"
#include "packages/resframe/ResMgr.h"
#include "packages/resframe/UIMgr.h"

#include <fmt/format.h>

#include <functional>
#include <utility>

namespace GameUI {

void UITest::OnInit() {
  DeveloperPanel::Enable();
  const std::pair<const char*, void (UITest::*)()> buttons[] = {
      {"Root/Panel/Debugger", &UITest::Debugger}, {"Root/Panel/Win", &UITest::Win},
      {"Root/Panel/Af", &UITest::Af},             {"Root/Panel/AddCash", &UITest::AddCash},
      {"Root/Panel/AddGoods", &UITest::AddGoods}, {"Root/Panel/AddLevel", &UITest::AddLevel},
      {"Root/Panel/Sample", &UITest::Sample},     {"Root/Panel/CloseBt", &UITest::Close},
  };
  // The member pointer is captured by value because the table is gone once OnInit returns, long
  // before a tap.
  for (const auto& [path, action] : buttons)
    if (auto* bt = Find<UIButton>(path)) bt->OnClick([this, action] { std::invoke(action, this); });
  // The balance pictures of the HUD, from the goods atlas.
  const std::pair<const char*, const char*> icons[] = {{"Root/Panel/AddCash/Icon", "Cs1"},
                                                       {"Root/Panel/AddGoods/Icon", "Goods1"}};
  for (const auto& [path, sprite] : icons)
    if (auto* icon = Find<engine::ui::Image>(path))
      icon->sprite = MarlResFrame::Mgr::ResMgr::LoadSpriteWithAtlas("Atlas", "Goods", sprite);
  faText = Find<UIText>("Root/Panel/Af/Text");
  savedText_ = Find<UIText>("Root/Panel/Saved/Text");
  ShowAf();
}

// Redone at each opening, since play can change the level and balances in between.
void UITest::OnShow() { ShowSaved(); }

bool UITest::OnBack() {
  Close();
  return true;
}

void UITest::Debugger() { MarlPlatform::GameToPlatform::Instance().ShowMediationDebugger(); }

void UITest::Sample() { MarlResFrame::UI::UIMgr::OpenUI<UISample>(); }

void UITest::Win() {
  Water::GameControl* board = Water::GameControl::Instance();
  // With no board there is no level to win, so the panel simply stays open.
  if (!board) return;
  Close();
  board->Win();
}

void UITest::Af() {
  AF_Earn::Instance().SetEarn(true);
  // The label is rewritten from the switch read back, not from the value just set.
  ShowAf();
  MarlPlatform::GameToPlatform::Instance().PlayOpenAd();
}

void UITest::AddCash() { AddBalance(&GamePrefs::Cash, &GamePrefs::SetCash); }

void UITest::AddGoods() { AddBalance(&GamePrefs::Goods, &GamePrefs::SetGoods); }

// The getter and setter are passed in so cash and goods share one body; they must belong to the
// same balance. A balance of 50 becomes 250. The save is written before the event goes out, so
// views that answer it read the new amount.
void UITest::AddBalance(float (GamePrefs::*balance)() const, void (GamePrefs::*setBalance)(float)) {
  GamePrefs& prefs = GamePrefs::Instance();
  (prefs.*setBalance)((prefs.*balance)() + kBalanceStep);
  // The HUD rewrites its balances.
  GameModel::Instance().DataUpdate(GameModelEvent::GoodsValue);
  ShowSaved();
}

void UITest::AddLevel() {
  GamePrefs& prefs = GamePrefs::Instance();
  // Moves on from the current level, so 7 becomes 17; no event is sent here, unlike for the
  // balances.
  prefs.SetCurLevel(prefs.CurLevel() + kLevelStep);
  ShowSaved();
}

void UITest::ShowAf() {
  if (faText) faText->SetText(fmt::format("AF:{0}", AF_Earn::Instance().bSwitch() ? 1 : 0));
}

void UITest::ShowSaved() {
  if (!savedText_) return;
  const GamePrefs& prefs = GamePrefs::Instance();
  // Read once, so the plain number and the currency text describe the same amount.
  const float cash = prefs.Cash();
  savedText_->SetText(fmt::format("Saved: level {0} · cash {1} ({2}) · goods {3}", prefs.CurLevel(),
                                  Common::DecimalText::Format(cash), Exchange::Utils_Exchange::ToCurrencyValue(cash),
                                  Common::DecimalText::Format(prefs.Goods())));
}

}  // namespace GameUI
