/*
 * Runs once per node tree: the title takes the class name, and the button closes through the
 * scale-out.
 */
#include "packages/resframe/UIMy.h"

#include "packages/common/widgets/UIButton.h"
#include "packages/common/widgets/UIText.h"

namespace MarlResFrame::UI {

void UIMy::OnInit() {
  if (auto* title = FindText<UIText>("Root/TitleText")) title->SetText(ClassName());
  if (auto* close = Find<UIButton>("Root/CloseBt")) close->OnClick([this] { Close(); });
}

}  // namespace MarlResFrame::UI
