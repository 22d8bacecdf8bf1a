/*
 * Builds the bottles of the saved level, turns pointer taps into pours between two of them, and
 * decides when the board is won. Start has to run first, because it picks the templates, fills
 * bottleItems and sets the baseline in stepCount. From then on Update passes taps through
 * TapScreen to TapBottle, where one tap selects outBottle and the next tries the pour. EndColorOut
 * compares the finished bottles with the whole board and raises the saved level before the win
 * popup opens. The order of bottleItems is shared state: it gives a bottle its index, its place in
 * the layout and its entry in an undo snapshot.
 */
#include "game/water/GameControl.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Input.h"
#include "engine/input/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "game/core/DeveloperPanel.h"
#include "game/core/GamePrefs.h"
#include "game/water/BoardHud.h"
#include "game/water/BoardLayout.h"
#include "game/water/BottleItem.h"
#include "game/water/LevelMgr.h"
#include "packages/common/model/AppFace.h"
#include "packages/common/audio/AudioMgr.h"
#include "packages/common/camera/CameraMgr.h"
#include "packages/common/util/Utils.h"
#include "packages/resframe/UIMgr.h"

#include <algorithm>
#include <string>

namespace Water {

using engine::Node;
using engine::Vec3;

namespace {

GameControl*& Current() {
  static GameControl* instance = nullptr;
  return instance;
}

std::function<BoardHud*()>& HudHook() {
  static std::function<BoardHud*()> hook;
  return hook;
}

// Picks an entry by a level number that counts from 1 and wraps around. With 3 entries, level 4
// gives 3 % 3 = 0, the first entry. Adding n before the second remainder keeps levels below 1 in
// range: level 0 gives (-1 + 3) % 3 = 2. The list must not be empty, or the remainder divides by
// zero, so callers check that first.
template <typename T>
const T& Cycle(const std::vector<T>& list, int level) {
  int n = static_cast<int>(list.size());
  return list[static_cast<std::size_t>(((level - 1) % n + n) % n)];
}

}  // namespace

GameControl::GameControl() { Current() = this; }

// Clears the pointer only if it still names this board. A newer board's constructor may already
// have replaced it, and that one must stay reachable.
GameControl::~GameControl() {
  if (Current() == this) Current() = nullptr;
}

GameControl* GameControl::Instance() { return Current(); }

void GameControl::Awake() { SetWantsUpdate(true); }

void GameControl::OnDestroy() {
  if (Current() == this) Current() = nullptr;
}

void GameControl::Start() {
  int level = GamePrefs::Instance().CurLevel();
  if (bgImg && !bgTexs.empty())
    bgImg->sprite = std::const_pointer_cast<engine::render::Sprite>(
        engine::Assets::Current().Resolve<engine::render::Sprite>(Cycle(bgTexs, level)));
  if (bottleTemplates.empty()) {
    engine::Log::Error("GameControl: no bottle templates; the board stays empty");
    return;
  }
  // Kept in a field because AddBottle later clones the same template, so added bottles match the
  // rest of the board.
  bottleTemplate = Cycle(bottleTemplates, level);
  lineRenderers.clear();
  withdrawDatas.clear();
  bottleItems.clear();
  const Level& data = LevelMgr::GetLevel(level);
  engine::Log::Debug("levelData{0}", data.lv);
  for (const LevelBottle& bottle : data.bottles) CreateBottle(bottle.colorIndexs);
  // Bottles that start complete or empty were finished by nobody: only newly finished ones step.
  stepCount = FinishedCount();
  RefreshBottlePos();
  if (BoardHud* hud = Hud()) hud->ShowOverBoard();
}

BottleItem* GameControl::CreateBottle(const std::vector<int>& units) {
  Node& clone = bottleTemplate->Instantiate(&GetNode());
  // The clone is switched on explicitly, so the template itself may be kept inactive.
  clone.SetActive(true);
  BottleItem* bottle = clone.GetComponent<BottleItem>();
  if (!bottle) {
    engine::Log::Error("GameControl: the bottle template \"{0}\" has no BottleItem", bottleTemplate->Name());
    engine::Node::Destroy(&clone);
    return nullptr;
  }
  // The size before the push is the index the bottle is about to get, so Init has to come before
  // push_back.
  bottle->Init(units, static_cast<int>(bottleItems.size()));
  bottleItems.push_back(bottle);
  return bottle;
}

// Places every bottle again, since the layout depends on the total count. Call it after each
// change to bottleItems; the camera bounds and the background follow from the same layout.
void GameControl::RefreshBottlePos() {
  BoardLayout layout = BoardLayout::For(static_cast<int>(bottleItems.size()));
  float y = GetNode().WorldPosition().y;
  for (std::size_t i = 0; i < bottleItems.size(); ++i) bottleItems[i]->SetPos(layout.Position(static_cast<int>(i), y, gapY));
  cameraWidth_ = layout.CameraWidth();
  if (Common::CameraMgr* cameras = Common::CameraMgr::Instance) cameras->SetBounds_x(cameraWidth_);
  FitBackground();
}

void GameControl::FitBackground() {
  engine::render::Camera* camera = engine::render::Camera::Main();
  if (!bgImg || !bgImg->sprite || !camera || !camera->orthographic) return;
  // Cover the whole view around the camera, keeping the picture's proportions.
  const auto& screen = engine::render::RenderSystem::Current();
  float viewHeight = camera->orthographicSize * 2;
  float viewWidth = viewHeight * static_cast<float>(screen.Width()) / static_cast<float>(std::max(screen.Height(), 1));
  engine::Vec2 size = bgImg->sprite->Size();
  // The larger ratio wins, so neither side leaves a gap. A 10 x 10 view with a 7.2 x 12.8 picture
  // gives 1.39 and 0.78; scale 1.39 makes the picture about 10 x 17.8, and the extra height falls
  // outside the view.
  float scale = std::max(viewWidth / size.x, viewHeight / size.y);
  Node& node = bgImg->GetNode();
  Vec3 at = camera->Position();
  // Only x and y follow the camera; the node keeps its own z and so its depth in the scene.
  node.SetWorldPosition({at.x, at.y, node.WorldPosition().z});
  node.SetLocalScale({scale, scale, 1});
}

void GameControl::AddBottle() {
  if (!bottleTemplate) return;
  // The new bottle is empty, so it counts as finished without a step.
  if (CreateBottle({})) ++stepCount;
  ++revision_;
  RefreshBottlePos();
}

void GameControl::Restart() { engine::SceneManager::Current().LoadScene("Game"); }

bool GameControl::PD_IsIdle() const {
  return std::none_of(bottleItems.begin(), bottleItems.end(),
                      [](const BottleItem* b) { return b->IsOut() || b->IsBeIn(); });
}

// Stricter than PD_IsIdle: no bottle may be pouring or receiving, and each bottle image must also
// be back at exactly zero tilt. A bottle without an image node counts as upright.
bool GameControl::IsStill() const {
  return PD_IsIdle() && std::none_of(bottleItems.begin(), bottleItems.end(), [](const BottleItem* b) {
           return b->bottleImgTr && b->bottleImgTr->LocalEulerAngles().z != 0;
         });
}

// Pushes a copy of the whole board, one entry per bottle in bottleItems order. It has to run
// before the units change, because Withdraw puts back exactly what was recorded here.
void GameControl::SaveWithdraw() {
  std::vector<LevelBottle> bottles;
  bottles.reserve(bottleItems.size());
  for (const BottleItem* b : bottleItems) bottles.push_back({b->GetColorIndexs()});
  withdrawDatas.emplace_back(std::move(bottles));
  ++revision_;
}

void GameControl::Withdraw() {
  if (withdrawDatas.empty()) return;
  // Moved out before pop_back, which destroys the stored element.
  WithdrawData data = std::move(withdrawDatas.back());
  withdrawDatas.pop_back();
  // Bottles added after the snapshot have no entry in it, so the loop stops at the shorter list
  // and leaves them as they are.
  for (std::size_t i = 0; i < data.bottles.size() && i < bottleItems.size(); ++i) {
    bottleItems[i]->SetColor(data.bottles[i].colorIndexs);
  }
  ++revision_;
}

void GameControl::EndColorOut() {
  // A board is won once: pours that end with or after the winning one report nothing.
  if (won_) return;
  const int finished = FinishedCount();
  if (finished == static_cast<int>(bottleItems.size())) {
    won_ = true;
    engine::Log::Debug("game over");
    GamePrefs& prefs = GamePrefs::Instance();
    // The level is raised before Win, because the next board reads CurLevel in its Start.
    prefs.SetCurLevel(prefs.CurLevel() + 1);
    Win();
  }
  // stepCount acts as a high-water mark and grows by at most one per call. If it is 3 and an undo
  // drops the finished count to 2, finishing that bottle again gives 3 < 3, so the HUD gets no
  // second step.
  if (stepCount < finished) {
    ++stepCount;
    if (BoardHud* hud = Hud()) hud->AddStep();
  }
  if (BoardHud* hud = Hud()) hud->RefreshWithdrawCount();
}

int GameControl::FinishedCount() const {
  return static_cast<int>(
      std::count_if(bottleItems.begin(), bottleItems.end(), [](const BottleItem* b) { return b->PD_IsComplete(); }));
}

void GameControl::SetHud(std::function<BoardHud*()> hud) {
  HudHook() = std::move(hud);
  // The hook names the views of this App only.
  engine::App::Current().OnTeardown([] { HudHook() = nullptr; });
}

BoardHud* GameControl::Hud() { return HudHook() ? HudHook()() : nullptr; }

void GameControl::Win() {
  Common::AudioMgr::Vibrate(kWinVibration);
  Common::AppFace::Instance().Log_Upload("Level", std::to_string(GamePrefs::Instance().CurLevel()));
  // Closing the win popup starts the next level.
  if (!MarlResFrame::UI::UIMgr::OpenUI(kWinView)) engine::Log::Error("GameControl: no view {0} to open for the win", kWinView);
}

// Maps any index to a display colour: white when the table is empty, the first entry for negative
// indexes, and a wrap past the end. With 12 colours, index 14 gives entry 2.
engine::Color GameControl::GetColor(int index) const {
  if (colors.empty()) return {1, 1, 1, 1};
  int n = static_cast<int>(colors.size());
  if (index < 0) index = 0;
  return colors[static_cast<std::size_t>(index % n)];
}

// Reuses the line that has waited longest in the pool, or creates one under the board node. A
// reused line is still inactive from RecyclingLine; ShowLine switches it on once its colour and
// ends are set. Hand each line back once only, or two pours would share it.
engine::render::LineRenderer* GameControl::GetLine() {
  if (!lineRenderers.empty()) {
    engine::render::LineRenderer* line = lineRenderers.front();
    lineRenderers.pop_front();
    return line;
  }
  if (!lineTemplate) engine::Log::Error("GameControl: no stream line template; a plain line stands in");
  Node& node = lineTemplate ? lineTemplate->Instantiate(&GetNode()) : Node::Create("StreamLine", &GetNode());
  auto* line = node.GetComponent<engine::render::LineRenderer>();
  if (!line) line = &node.AddComponent<engine::render::LineRenderer>();
  return line;
}

void GameControl::RecyclingLine(engine::render::LineRenderer* lineRenderer) {
  lineRenderer->GetNode().SetActive(false);
  lineRenderers.push_back(lineRenderer);
}

void GameControl::ShowLine(engine::render::LineRenderer& line, Vec3 from, Vec3 to, engine::Color color) {
  line.startColor = color;
  line.endColor = color;
  line.SetPosition(0, from);
  line.SetPosition(1, to);
  line.GetNode().SetActive(true);
}

void GameControl::Update() {
  engine::Input& input = engine::Input::Current();
  if (DeveloperPanel::Enabled()) DeveloperKeys(input);
  if (input.PointerDown()) TapScreen(input.PointerPosition());
  // Repeated each frame so that the picture keeps covering the view when the camera moves or the
  // screen changes size.
  FitBackground();
}

void GameControl::DeveloperKeys(const engine::Input& input) {
  GamePrefs& prefs = GamePrefs::Instance();
  if (input.KeyDown(engine::Key::A)) {
    // The level is saved before Restart, since the reloaded scene takes its level from GamePrefs.
    prefs.SetCurLevel(prefs.CurLevel() - 1);  // never below 1
    Restart();
  }
  if (input.KeyDown(engine::Key::D)) {
    prefs.SetCurLevel(prefs.CurLevel() + 1);
    Restart();
  }
  if (input.KeyDown(engine::Key::Q)) AddBottle();
}

void GameControl::TapScreen(engine::Vec2 screen) {
  engine::render::Camera* camera = engine::render::Camera::Main();
  if (!camera) return;
  if (Common::Utils::IsPointerOverNode(screen)) return;
  Vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  engine::BoxCollider2D* hit = engine::Physics2D::OverlapPoint(world.XY());
  if (!hit) return;
  // The collider may sit on a child of the bottle, so the search goes up through the parents. A
  // collider that belongs to no bottle gives null, which TapBottle ignores.
  TapBottle(hit->GetNode().GetComponentInParent<BottleItem>());
}

// Two-tap state machine. With outBottle null, the tap selects a source; otherwise it names the
// target, and the pour starts or is refused. Both pointers are null again after a finished
// attempt.
void GameControl::TapBottle(BottleItem* b) {
  if (!b) return;
  // Another tap on the bottle still receiving the latest pour speeds up both bottles of that pour.
  // The IsBeIn test below then keeps the same tap from selecting it as a source.
  if (b == lastInBottle && lastInBottle && lastOutBottle && b->IsBeIn()) {
    lastInBottle->Speed();
    lastOutBottle->Speed();
  }
  if (!outBottle) {
    if (b->PD_IsComplete() || b->IsBeIn() || b->IsOut() || !b->PD_IsHaveColor()) return;
    outBottle = b;
    b->Click();
    // Selecting a new source forgets the latest pour, so from here on it can no longer be sped up.
    lastInBottle = nullptr;
    lastOutBottle = nullptr;
    return;
  }
  inBottle = b;
  // A second tap on the selected bottle puts it down again without pouring.
  if (inBottle == outBottle) {
    outBottle->ClearClick();
    outBottle = nullptr;
    inBottle = nullptr;
    return;
  }
  // A bottle that is pouring out cannot receive. Only the target is dropped, so the source stays
  // selected and the player can tap another bottle.
  if (inBottle->IsOut()) {
    inBottle = nullptr;
    return;
  }
  if (inBottle->PD_TopColor(outBottle->GetTopColorIndex())) {
    outBottle->StartColorOut(inBottle);
    lastOutBottle = outBottle;
    lastInBottle = inBottle;
    if (BoardHud* hud = Hud()) hud->RefreshWithdrawCount();
  } else {
    outBottle->Refuse();
  }
  outBottle = nullptr;
  inBottle = nullptr;
}

engine::Vec2 GameControl::ScreenPointOfBottle(int i) const {
  engine::render::Camera* camera = engine::render::Camera::Main();
  if (!camera || i < 0 || i >= static_cast<int>(bottleItems.size())) return {-1, -1};
  // Uses the home position, so a lifted or pouring bottle still maps to its place on the board.
  return camera->WorldToScreenPoint(bottleItems[static_cast<std::size_t>(i)]->defPos).XY();
}

std::vector<std::vector<int>> GameControl::BoardUnits() const {
  std::vector<std::vector<int>> units;
  units.reserve(bottleItems.size());
  for (const BottleItem* b : bottleItems) units.push_back(b->GetColorIndexs());
  return units;
}

int GameControl::SelectedIndex() const {
  if (!outBottle) return -1;
  auto it = std::find(bottleItems.begin(), bottleItems.end(), outBottle);
  return it == bottleItems.end() ? -1 : static_cast<int>(it - bottleItems.begin());
}

}  // namespace Water
