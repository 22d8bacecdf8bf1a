#pragma once
// The attribution switch: the host's report of an install as non-organic or organic ("UserType").
// It remembers on the device that a report has arrived at least once (AF_EarnSwitch, 0 until
// then, 1 ever after) and offers the earning switch bSwitch, which is on whatever the report said;
// the report counts as a start-up signal and through the stored flag.
#include "packages/common/model/BaseModel.h"

#include <cstdint>

class AF_Earn : public Common::BaseModel<AF_Earn> {
  friend class Common::BaseModel<AF_Earn>;

 public:
  // The save store's plain key (no prefix).
  static constexpr const char* kSwitchKey = "AF_EarnSwitch";

  // Records a report; `sw` is true for a non-organic install.
  void SetEarn(bool sw);

  // Always on.
  bool bSwitch() const { return true; }
  void SetBSwitch(bool value) { this->sw = value; }
  // 1 once a report has arrived on this device, else 0.
  std::int32_t AF_EarnSwitch() const;
  void SetAF_EarnSwitch(std::int32_t value);
  // The attribution last recorded (nothing reads it).
  bool Sw() const { return sw; }

 protected:
  AF_Earn() = default;
  void Init() override;

 private:
  bool sw = false;
};
