/*
 * Wires the close button once per node tree; without the button nothing is wired.
 */
#include "packages/resframe/UIMany.h"

#include "packages/common/widgets/UIButton.h"

namespace MarlResFrame::UI {

void UIMany::OnInit() {
  if (auto* close = Find<UIButton>("Root/CloseBt")) close->OnClick([this] { Close(); });
}

}  // namespace MarlResFrame::UI
