#pragma once
// The settings popup: switches for music, sound and vibration (the audio manager keeps them) and
// for the colour symbols on the water, and a link that opens the game's web page (the server
// table's row 3) in the browser. Switching music off pauses every music player; switching it on
// plays the current music again.
#include "packages/resframe/UIBase_Size.h"

namespace GameUI {

class UISetting : public MarlResFrame::UI::UIBase_Size {
 public:
  MarlResFrame::UI::UILayer GetUILayer() const override { return MarlResFrame::UI::UILayer::Top; }

  void Vibrate();
  void Sound();
  void Music();
  void Symbols();
  // Opens the web page.
  void P();
  void Refresh();

 protected:
  void OnInit() override;
  void OnShow() override;

 private:
  void ShowSwitch(const char* name, bool on);
};

}  // namespace GameUI
