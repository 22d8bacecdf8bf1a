#pragma once
// A ready-made popup of which several may be open at once, on the Middle layer; its
// "Root/CloseBt" closes it.
#include "packages/resframe/UIBase_Size.h"

namespace MarlResFrame::UI {

class UIMany : public UIBase_Size, public IUI_Many {
 public:
  UILayer GetUILayer() const override { return UILayer::Middle; }
  UIType GetUIType() const override { return UIType::Many; }
  void Show() override { UIBase_Size::Show(); }

 protected:
  void OnInit() override;
  void OnShow() override {}
};

}  // namespace MarlResFrame::UI
