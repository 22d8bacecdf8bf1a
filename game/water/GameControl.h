#pragma once
// Runs one level on the game scene: builds the bottles of the saved level, lays them out, turns
// taps into pours, keeps the undo history, detects the win, and serves the pour animation with
// display colours and pooled stream lines.
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/water/WithdrawData.h"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class ComponentRegistry;
class Input;
class Template;
namespace render {
class LineRenderer;
class SpriteRenderer;
}  // namespace render
}  // namespace engine

namespace Water {

class BoardHud;
class BottleItem;

class GameControl : public engine::Component {
 public:
  GameControl();
  ~GameControl() override;

  // The current board, or null.
  static GameControl* Instance();

  void AddBottle();
  void Restart();
  void NextLevel() { Restart(); }
  bool PD_IsIdle() const;
  bool PD_CanWithdraw() const { return !withdrawDatas.empty(); }
  void Withdraw();
  void SaveWithdraw();
  void EndColorOut();
  void Win();
  engine::Color GetColor(int index) const;
  engine::render::LineRenderer* GetLine();
  void RecyclingLine(engine::render::LineRenderer* lineRenderer);
  // Shows a pooled line between two points in one colour.
  static void ShowLine(engine::render::LineRenderer& line, engine::Vec3 from, engine::Vec3 to, engine::Color color);

  // A tap on the bottle under a screen point (pixels from the lower-left), as the pointer gives it.
  void TapScreen(engine::Vec2 screen);
  // A tap on bottle B itself.
  void TapBottle(BottleItem* b);
  // The screen point over bottle i's home position (pixels from the lower-left, as taps come).
  engine::Vec2 ScreenPointOfBottle(int i) const;
  // The index of the lifted source bottle, or -1.
  int SelectedIndex() const;
  float CameraWidth() const { return cameraWidth_; }

  // Where every board finds the HUD to show over it (for the rest of this App).
  static void SetHud(std::function<BoardHud*()> hud);

  // Editor data: "GameControl" and the bottle's parts.
  static void Register(engine::ComponentRegistry& registry);

  // Fields, in the order of the board's data.
  std::vector<std::shared_ptr<const engine::Template>> bottleTemplates;  // editor-set
  std::shared_ptr<const engine::Template> bottleTemplate;
  std::shared_ptr<const engine::Template> lineTemplate;  // editor-set
  std::vector<BottleItem*> bottleItems;
  std::deque<engine::render::LineRenderer*> lineRenderers;
  std::shared_ptr<const engine::render::Material> fillMat;  // editor-set
  float gapY = 5;                       // editor-set
  BottleItem* inBottle = nullptr;
  BottleItem* outBottle = nullptr;
  BottleItem* lastInBottle = nullptr;
  BottleItem* lastOutBottle = nullptr;
  std::vector<engine::Color> colors;  // editor-set
  std::vector<WithdrawData> withdrawDatas;
  // Finished bottles already counted: those the board started with (or added empty), then each
  // one reported to the step meter.
  int stepCount = 0;
  // Editor-set: the backgrounds by sprite name, in turn by level; only the board's own is loaded
  // (each is a 720 x 1280 picture).
  std::vector<std::string> bgTexs;
  engine::render::SpriteRenderer* bgImg = nullptr;                     // editor-set

  static constexpr int kWinVibration = 150;  // the length of the vibration a win sends
  // The popup a win opens, by the class name it is registered under.
  static constexpr const char* kWinView = "UIWin";

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // A, D and Q: the level back or on, one more bottle; only where the developer panel is enabled.
  void DeveloperKeys(const engine::Input& input);
  BottleItem* CreateBottle(const std::vector<int>& units);
  void RefreshBottlePos();
  void FitBackground();
  // Bottles that are complete or empty.
  int FinishedCount() const;
  // The HUD over the board, or null when none is set.
  static BoardHud* Hud();

  float cameraWidth_ = 0;
  bool won_ = false;  // the level has been raised for this board
};

}  // namespace Water
