/*
 * Wires each sample control to a small visible reaction, mostly a line in the status label. OnInit
 * looks up the nodes, binds the handlers and builds the scroll list from a row template. After
 * that the handlers do the work, sharing the looked-up pointers, the tap count and the faded flag.
 * A node that is not found is skipped, so the rest of the screen still works.
 */
#include "game/ui/UISample.h"

#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "packages/common/widgets/UIButton.h"
#include "packages/common/widgets/UIText.h"
#include "packages/resframe/ResMgr.h"

#include <cmath>
#include <fmt/format.h>

namespace GameUI {
namespace {

constexpr float kFadedAlpha = 0.35f;
constexpr float kFadeSeconds = 0.4f;

}  // namespace

void UISample::OnInit() {
  status_ = FindText<UIText>("Root/Top/Status");
  greeting_ = FindText<UIText>("Root/Left/Greeting");
  percent_ = FindText<UIText>("Root/Images/Radial/Percent");
  opacity_ = FindText<UIText>("Root/Left/Group/Alpha");
  group_ = Find<engine::ui::CanvasGroup>("Root/Left/Group");
  fills_[0] = Find<engine::ui::Image>("Root/Images/Horizontal/Fill");
  fills_[1] = Find<engine::ui::Image>("Root/Images/Vertical/Fill");
  // The radial image comes last, which makes its amount the one StepFills writes to the percentage
  // label.
  fills_[2] = Find<engine::ui::Image>("Root/Images/Radial/Fill");

  if (auto* bt = Find<UIButton>("Root/Top/CloseBt")) bt->OnClick([this] { Close(); });
  if (auto* bt = Find<UIButton>("Root/Buttons/PlayBt")) bt->OnClick([this] { SetStatus(fmt::format("Taps on Play: {0}", ++plays_)); });
  if (auto* bt = Find<UIButton>("Root/Buttons/FillBt")) bt->OnClick([this] { StepFills(); });
  if (auto* bt = Find<UIButton>("Root/Buttons/FadeBt")) bt->OnClick([this] { ToggleFade(); });
  if (auto* bt = Find<UIButton>("Root/Buttons/LockedBt")) bt->OnClick([this] { SetStatus("The locked button ran"); });
  if (auto* bt = Find<UIButton>("Root/Left/Group/InnerBt")) bt->OnClick([this] { SetStatus("Inner tapped"); });
  if (auto* field = Find<engine::ui::InputField>("Root/Left/NameField"))
    field->onValueChanged = [this](const std::string& name) {
      if (greeting_) greeting_->SetText(name.empty() ? "Hello!" : "Hello, " + name + "!");
    };

  engine::Node* content = Find("Root/List/Viewport/Content");
  const auto row = MarlResFrame::Mgr::ResMgr::LoadAb<engine::Template>(MarlResFrame::Mgr::ABType::UI, "UISample_Row");
  // Each row gets a numbered name so the lookups below can find its labels by path: Row3 reads
  // "Prize 3" and "450 coins". Without the content node or the template the list stays empty.
  for (int i = 1; content && row && i <= kRows; ++i) {
    row->Instantiate(content, fmt::format("Row{0}", i));
    if (auto* name = FindText<UIText>(fmt::format("Root/List/Viewport/Content/Row{0}/Name", i))) name->SetText(fmt::format("Prize {0}", i));
    if (auto* value = FindText<UIText>(fmt::format("Root/List/Viewport/Content/Row{0}/Value", i)))
      value->SetText(fmt::format("{0} coins", i * 150));
  }
}

void UISample::OnShow() { SetStatus("Tap a button"); }

void UISample::SetStatus(const std::string& text) {
  if (status_) status_->SetText(text);
}

void UISample::StepFills() {
  float amount = 0;
  for (engine::ui::Image* fill : fills_) {
    if (!fill) continue;
    // Rounding to whole fifths keeps float error from building up or holding a step back. A fill
    // of 0.4 gives 2 and becomes 0.6; a full one gives 5 and restarts at 0.2, not at zero.
    const int fifths = static_cast<int>(std::lround(fill->fillAmount * 5));
    fill->fillAmount = static_cast<float>(fifths >= 5 ? 1 : fifths + 1) / 5;
    amount = fill->fillAmount;
  }
  if (percent_) percent_->SetText(fmt::format("{0}%", static_cast<int>(std::lround(amount * 100))));
  SetStatus("Fills stepped");
}

void UISample::ToggleFade() {
  if (!group_) return;
  faded_ = !faded_;
  engine::ui::CanvasGroup* group = group_;
  UIText* opacity = opacity_;
  // Stopping the running fade lets a quick second tap turn back from the current alpha, with no
  // two tweens writing it at once.
  engine::tween::Kill(group);
  engine::tween::To([group] { return group->alpha; },
                    [group, opacity](float a) {
                      group->alpha = a;
                      if (opacity) opacity->SetText(fmt::format("Opacity {0}%", static_cast<int>(std::lround(a * 100))));
                    },
                    faded_ ? kFadedAlpha : 1.f, kFadeSeconds)
      .SetTarget(group)
      .BindTo(group->GetNode());
  // A faded group's controls do not answer.
  group->interactable = !faded_;
  SetStatus(faded_ ? "Group faded: its button is off" : "Group shown again");
}

}  // namespace GameUI
