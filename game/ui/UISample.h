#pragma once
// A developer screen that shows the interface toolkit at work: a label in each of the game's 14
// languages, buttons (one of them locked), images simple, sliced and filled three ways, a canvas
// group that fades, a name field and a scroll list. No screen of the game opens it; a developer
// does (`--view UISample`, or `open-view UISample` in a script).
#include "packages/resframe/UIBase.h"

#include <string>

namespace engine::ui {
class CanvasGroup;
class Image;
}  // namespace engine::ui
class UIText;

namespace GameUI {

class UISample : public MarlResFrame::UI::UIBase {
 public:
  MarlResFrame::UI::UILayer GetUILayer() const override { return MarlResFrame::UI::UILayer::Other; }

  // The rows of the scroll list.
  static constexpr int kRows = 20;

 protected:
  void OnInit() override;
  void OnShow() override;

 private:
  void SetStatus(const std::string& text);
  // Every filled image one step further (a fifth of the way), round to a fifth again after full.
  void StepFills();
  void ToggleFade();

  UIText* status_ = nullptr;
  UIText* greeting_ = nullptr;
  UIText* percent_ = nullptr;
  UIText* opacity_ = nullptr;
  engine::ui::CanvasGroup* group_ = nullptr;
  engine::ui::Image* fills_[3] = {};
  int plays_ = 0;
  bool faded_ = false;
};

}  // namespace GameUI
