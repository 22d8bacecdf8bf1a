/*
 * Turns a tap into a hint request by way of a rewarded ad, after ruling out the cases where no ad
 * should play. The order of the checks matters: a hint pending or showing wins over the dead-end
 * notice, and both come before the ad.
 */
#include "game/ui/HintButton.h"

#include "engine/scene/Node.h"
#include "game/assist/DeadEndWatch.h"
#include "game/assist/HintControl.h"
#include "packages/common/model/AppFace.h"
#include "packages/common/widgets/UIButton.h"
#include "packages/platform/AdRewardedType.h"

namespace GameUI {

void HintButton::Start() {
  if (auto* button = GetNode().GetComponent<UIButton>()) button->OnClick([this] { Press(); });
}

void HintButton::Press() {
  Water::HintControl* hint = Water::HintControl::Instance();
  if (!hint || hint->Pending() || hint->Shown()) return;
  if (const Water::DeadEndWatch* watch = Water::DeadEndWatch::Instance(); watch && watch->Active()) {
    watch->Announce();
    return;
  }
  Common::AppFace::Instance().PlayRewardedAd(Common::ToEnumValue(MarlPlatform::AdRewardedType::Hint), [](bool granted) {
    // The control is looked up again when the ad answers, since the one seen at the tap may be
    // gone by then.
    if (Water::HintControl* current = Water::HintControl::Instance(); granted && current) current->Request();
  });
}

}  // namespace GameUI
