#pragma once
// Base of the popups that scale in and out: showing scales "Root" from nothing to 1.1 and back to
// 1 in a quarter of a second (quadratic ease-out over the whole) and fades "BG"'s image in;
// closing scales "Root" to nothing in 0.2 s and fades the background out, and only then hides
// the view (so OnClose runs 0.2 s after Close). Opening again while it closes cancels the close.
// Its template needs "Root" and "BG".
#include "engine/tween/Sequence.h"
#include "packages/resframe/UIBase.h"

namespace engine::ui {
class Image;
}

namespace MarlResFrame::UI {

class UIBase_Size : public UIBase {
 public:
  ~UIBase_Size() override;

  void Show() override;
  void Close() override;
  // A popup closes on the back key.
  bool OnBack() override;

 protected:
  void OnInit() override {}
  void OnShow() override {}

  engine::tween::Sequence sq;
  engine::Node* root = nullptr;
  engine::Node* bg = nullptr;
  engine::ui::Image* bgImg = nullptr;

 private:
  void FadeBackground(float alpha, float duration);
};

}  // namespace MarlResFrame::UI
