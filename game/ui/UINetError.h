#pragma once
// The network-error popup: its retry button closes it and starts another network time sync.
#include "packages/resframe/UIBase_Size.h"

namespace GameUI {

class UINetError : public MarlResFrame::UI::UIBase_Size {
 public:
  MarlResFrame::UI::UILayer GetUILayer() const override { return MarlResFrame::UI::UILayer::Other; }

  void Retry();

 protected:
  void OnInit() override;
};

}  // namespace GameUI
