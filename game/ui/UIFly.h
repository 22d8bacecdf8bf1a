#pragma once
// The overlay that flies copies of an icon from one point to another: reward coins and cards
// bursting out and landing on the balance counters, or one picture gliding and shrinking away.
// The icons are children of "Root" in the template, hidden; each flight copies one (its rectangle
// and picture) and destroys the copy when it is over. Points are canvas points (canvas units from
// the lower-left corner, as PosOf gives them). The view stays open once opened.
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "packages/resframe/UIBase.h"

#include <functional>
#include <string>

namespace GameUI {

class UIFly : public MarlResFrame::UI::UIBase {
 public:
  MarlResFrame::UI::UILayer GetUILayer() const override { return MarlResFrame::UI::UILayer::Other; }

  // Flight time of a burst's icons, and the wait before a flight's action runs.
  static constexpr float kFlyTime = 0.5f;
  static constexpr float kActionDelay = 0.8f;
  // Canvas units per scene unit: the scatter of a burst reaches 0.9 scene units.
  static constexpr float kUnit = 150;

  // The centre of a node of the interface as a canvas point; (0, 0, 0) when it is on no canvas.
  static engine::Vec3 PosOf(const engine::Node& node);

  using UIBase::Open;
  // A burst of `count` copies of icon "Root/<iconName>" from `start` to `end`; `action` (when
  // given) runs 0.8 s after the start.
  void Open(const std::string& iconName, engine::Vec3 start, engine::Vec3 end, std::function<void()> action, int count);
  // One copy, whose picture at `iconPath` (a path in the view) is first set to `sprite`, gliding
  // from `start` to `end` in `duration` and then shrinking away; `count` is not used.
  void Open(const std::string& iconName, const std::string& iconPath, const engine::render::SpritePtr& sprite, engine::Vec3 start,
            engine::Vec3 end, std::function<void()> action, int count, float duration);

  // Copies in flight.
  int Flying() const { return flying_; }

 protected:
  void OnInit() override;
  void OnShow() override {}

  void FlyAnim(engine::Node& icon, engine::Vec3 start, engine::Vec3 end, int count);
  void FlyAnim(engine::Node& icon, engine::Vec3 start, engine::Vec3 end, float duration);

 private:
  // A shown copy of `icon` beside it, centred on canvas point `at`.
  engine::Node& Copy(const engine::Node& icon, engine::Vec3 at);
  void Landed(engine::Node& copy);
  // The local position that puts `node` (laid out as it is) at canvas point `at`.
  static engine::Vec3 LocalAt(const engine::Node& node, engine::Vec3 at);
  void After(std::function<void()> action);

  int flying_ = 0;
};

}  // namespace GameUI
