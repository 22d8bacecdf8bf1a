#pragma once
// The rewarded ad's wait view: a small spinner popup (layer Other) shown while no rewarded ad is
// ready. Each showing runs one wait: after a second it polls (the callback with true), and unless
// the poll started the ad and closed the view, it gives up (the callback with false). Opening it
// again while it shows starts the wait again; closing it (the back key closes it) stops the wait
// with no callback.
#include "engine/core/Routine.h"
#include "packages/common/util/EnumValue.h"
#include "packages/resframe/UIBase_Size.h"

#include <functional>

class UIAdLoading : public MarlResFrame::UI::UIBase_Size {
 public:
  using Action = std::function<void(bool playAd, const Common::EnumValue& adRewardedType)>;

  // The wait's start: two, less one a step; a poll each second while above 0.
  static constexpr float kWaitStart = 2;
  // The spinner's turn, degrees a second.
  static constexpr float kSpinSpeed = 360;

  MarlResFrame::UI::UILayer GetUILayer() const override { return MarlResFrame::UI::UILayer::Other; }

  using UIBase::Open;
  void Open(const Common::EnumValue& adRewardedType, Action action);
  void OnUpdate() override;

  const Common::EnumValue& AdRewardedType() const { return adRewardedType; }

 protected:
  void OnInit() override;
  void OnShow() override;

 private:
  static engine::Routine WaitIE(UIAdLoading* self);

  Action action;
  Common::EnumValue adRewardedType;
  engine::RoutineHandle cor;
  engine::Node* spinner = nullptr;
};
