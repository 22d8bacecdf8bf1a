/*
 * Wires the retry button, whose tap first closes the popup and then asks for the network time
 * again.
 */
#include "game/ui/UINetError.h"

#include "game/core/ServerMgr.h"
#include "packages/common/widgets/UIButton.h"

namespace GameUI {

void UINetError::OnInit() {
  UIBase_Size::OnInit();
  if (auto* bt = Find<UIButton>("Root/Panel/ReBt")) bt->OnClick([this] { Retry(); });
}

void UINetError::Retry() {
  Close();
  ServerMgr::Instance().SyncNewTime(false);
}

}  // namespace GameUI
