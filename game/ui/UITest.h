#pragma once
// The developer panel: shortcuts that show the host's mediation debugger, win the level, record a
// non-organic attribution, and add cash, goods or levels, plus the interface toolkit's sample
// view. No screen of the game opens it: F12 does, or --dev-panel, or a script's "key F12"; its
// first opening enables the board's developer keys for the rest of the run (DeveloperPanel).
// Escape, F12 again or its close button hide it.
#include "packages/resframe/UIBase.h"

class GamePrefs;
class UIText;

namespace GameUI {

class UITest : public MarlResFrame::UI::UIBase {
 public:
  MarlResFrame::UI::UILayer GetUILayer() const override { return MarlResFrame::UI::UILayer::Other; }
  // Escape and the back gesture hide the panel.
  bool OnBack() override;

  // What each balance button adds, and the level button.
  static constexpr float kBalanceStep = 200;
  static constexpr int kLevelStep = 10;

 protected:
  // Binds the buttons and writes the attribution label, once.
  void OnInit() override;
  void OnShow() override;

 private:
  void Debugger();
  // The board's win, as if the level had just been won; the panel steps aside for the win popup.
  void Win();
  void Af();
  void AddCash();
  void AddGoods();
  void AddLevel();
  // Over the panel; closing it comes back here.
  void Sample();
  // A balance of the save plus kBalanceStep, announced to the views.
  void AddBalance(float (GamePrefs::*balance)() const, void (GamePrefs::*setBalance)(float));
  void ShowAf();
  // The saved level and balances, which the HUD does not show at once after the level button.
  void ShowSaved();

  UIText* faText = nullptr;
  UIText* savedText_ = nullptr;
};

}  // namespace GameUI
