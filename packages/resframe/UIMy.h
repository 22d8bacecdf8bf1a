#pragma once
// A ready-made popup on the Middle layer: "Root/TitleText" shows the view's class name and
// "Root/CloseBt" closes it.
#include "packages/resframe/UIBase_Size.h"

namespace MarlResFrame::UI {

class UIMy : public UIBase_Size {
 public:
  UILayer GetUILayer() const override { return UILayer::Middle; }
  void Close() override { UIBase_Size::Close(); }

 protected:
  void OnInit() override;
  void OnShow() override {}
};

}  // namespace MarlResFrame::UI
