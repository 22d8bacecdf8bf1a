#pragma once
// How the exchange works: a help text that scrolls, and a button that closes it. The text's
// height follows its content in every language, so the list scrolls over all of it; scrolling
// waits half a second after the first opening, while the popup scales in.
#include "packages/exchange/ExchangeView.h"
#include "packages/resframe/UIBase_Size.h"

namespace engine::ui {
class ScrollRect;
}
class UIText;

namespace Exchange {

class UIExchange_Instructions : public ExchangeView<MarlResFrame::UI::UIBase_Size> {
 public:
  static constexpr float kScrollDelay = 0.5f;

  MarlResFrame::UI::UILayer GetUILayer() const override { return MarlResFrame::UI::UILayer::Top; }
  void OnLanguage() override;

  UIText* text = nullptr;
  engine::ui::ScrollRect* scr = nullptr;

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnClose() override;

 private:
  bool shownOnce_ = false;
};

}  // namespace Exchange
