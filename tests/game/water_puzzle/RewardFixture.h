#pragma once
// The game scene over a copy of the shipped content (so a test may damage its tables), with the
// game's facade plugged in behind one that records the ads asked for and can refuse rewarded
// ones, and helpers to open the reward popups and tap their nodes as a player does.
#include "PuzzleFixture.h"

#include "engine/ui/UiLayout.h"
#include "game/core/GameModel.h"
#include "game/mgr/AppFaceMgr.h"
#include "game/ui/UIStep.h"
#include "game/ui/UIWin.h"
#include "packages/common/model/AppFace.h"
#include "packages/common/model/BaseModelEvent.h"
#include "packages/common/util/TextScrambler.h"
#include "packages/common/util/Utils.h"
#include "packages/resframe/UIMgr.h"
#include "tests/support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace puzzle_test {

// The ads asked for, in order ("Rewarded:Win", "Interstitial:WinNo"), and whether rewarded ones pay.
class RecordingFace : public AppFaceMgr {
 public:
  std::vector<std::string> asked;
  bool grant = true;
  bool PlayInterstitialAd(const Common::EnumValue& type) override {
    asked.push_back("Interstitial:" + type.name);
    return true;
  }
  bool PlayRewardedAd(const Common::EnumValue& type, std::function<void(bool)> action) override {
    asked.push_back("Rewarded:" + type.name);
    if (action) action(grant);
    return grant;
  }
};

// The model's notifications, in order.
class Heard : public Common::BaseModelEvent {
 public:
  std::vector<int> codes;
  void UpdateData(std::int32_t code) override { codes.push_back(code); }
};

struct CopiedAssets {
  testsupport::TempDir dir;
  CopiedAssets() {
    std::filesystem::copy(std::filesystem::path(DECANT_SOURCE_DIR) / "assets", dir.Path() / "assets",
                          std::filesystem::copy_options::recursive);
  }
  engine::EngineOptions Options() const {
    engine::EngineOptions options;
    options.assets = dir.Path() / "assets";
    return options;
  }
};

class RewardFixture : private CopiedAssets, public PuzzleFixture {
 protected:
  RewardFixture() : PuzzleFixture(nullptr, CopiedAssets::Options()) { GameModel::Instance().RegisterDataUpdate(&heard); }
  ~RewardFixture() override {
    GameModel::Instance().UnRegisterDataUpdate(&heard);
    Common::AppFace::Self().iFace = &AppFaceMgr::Instance();
  }

  // Replaces a shipped table before its first use.
  void Table(const std::string& name, const std::string& plain) {
    std::ofstream(dir.Path() / "assets/resources/Table" / (name + ".txt"), std::ios::binary)
        << Common::TextScrambler::ScrambleUtf8(plain, Common::Utils::TableKey());
  }

  // The board of these bottles, with the recording facade in front of the game's (which the game
  // scene plugs in as it starts).
  void Begin(const std::vector<std::vector<int>>& bottles) {
    StartBoard(bottles);
    Common::AppFace::Self().iFace = &face;
  }

  static GameUI::UIWin& Win() { return MarlResFrame::UI::UIMgr::GetUI<GameUI::UIWin>(); }
  static UIStep& Step() { return MarlResFrame::UI::UIMgr::GetUI<UIStep>(); }

  // Opens the popup and lets its scale-in end.
  void ShowWin() {
    Win().Open();
    engine_.Frames(20);
  }
  void ShowStep() {
    Step().Open(RewardType::Cash);
    engine_.Frames(20);
  }

  // The node at `path` of a view, shown, or null.
  static engine::Node* Shown(MarlResFrame::UI::UIBase& view, const std::string& path) {
    engine::Node* node = view.ViewNode() ? view.ViewNode()->Find(path) : nullptr;
    return node && node->ActiveInHierarchy() ? node : nullptr;
  }
  // A tap on the centre of the view's node at `path`, through the pointer as a player taps.
  void TapNode(MarlResFrame::UI::UIBase& view, const std::string& path) {
    engine::Node* node = Shown(view, path);
    ASSERT_NE(node, nullptr) << path << " is not shown";
    const auto placement = engine::ui::UiLayout::Find(*node);
    ASSERT_TRUE(placement);
    const engine::Vec2 at = placement->CanvasCenter() * engine::ui::UiLayout::ScaleAbove(*node);
    engine_.GetInput().QueuePointerDown(at);
    engine_.Frame();
    engine_.GetInput().QueuePointerUp(at);
    engine_.Frame();
  }
  // Until the popup's scale-out has ended, and a frame for what its closing started.
  void AfterClose() { engine_.Frames(20); }

  RecordingFace face;
  Heard heard;
};

}  // namespace puzzle_test
