#include "packages/adloading/UIAdLoading.h"

#include "engine/core/App.h"
#include "engine/scene/Node.h"

void UIAdLoading::Open(const Common::EnumValue& adRewardedType, Action action) {
  this->adRewardedType = adRewardedType;
  this->action = std::move(action);
  UIBase::Open();
}

void UIAdLoading::OnInit() {
  UIBase_Size::OnInit();
  spinner = game() ? game()->Find("Root/Panel/Spinner") : nullptr;
}

void UIAdLoading::OnShow() {
  UIBase_Size::OnShow();
  SetIsUpdate(true);
  cor = StopCor(cor);
  cor = StartCor(WaitIE(this));
}

void UIAdLoading::OnUpdate() {
  if (!spinner) return;
  engine::Vec3 turn = spinner->LocalEulerAngles();
  turn.z -= kSpinSpeed * engine::App::Current().GetTime().UnscaledDeltaTime();
  if (turn.z <= -360) turn.z += 360;
  spinner->SetLocalEulerAngles(turn);
}

engine::Routine UIAdLoading::WaitIE(UIAdLoading* self) {
  float t = kWaitStart;
  while (true) {
    t -= 1;
    if (t <= 0) break;
    co_await engine::WaitForSeconds{1};
    // Closed meanwhile (the back key): the wait is over, its scale-out still running.
    if (!self->IsShow()) co_return;
    if (self->action) self->action(true, self->adRewardedType);
    // The poll started the ad and closed the view: the wait ends here.
    if (!self->IsShow()) co_return;
  }
  if (self->action) self->action(false, self->adRewardedType);
}
