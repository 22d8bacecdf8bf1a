/*
 * Keeps a stored flag that a report has arrived; once it is set, sw is true from Init on.
 */
#include "game/core/AF_Earn.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/storage/SaveStore.h"

namespace {

const char* BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace

void AF_Earn::Init() {
  sw = AF_EarnSwitch() == 1;
  engine::Log::Debug("AFMgr Init:{0}", BoolText(bSwitch()));
}

void AF_Earn::SetEarn(bool sw) {
  // Only the report that finds the flag unset has its value taken; it also sets the flag.
  if (AF_EarnSwitch() == 1) {
    this->sw = true;
  } else {
    this->sw = sw;
    SetAF_EarnSwitch(1);
  }
  engine::Log::Debug("AFMgr new:{0}", BoolText(bSwitch()));
}

std::int32_t AF_Earn::AF_EarnSwitch() const {
  // A missing key reads as 0, meaning no report yet.
  return engine::App::Current().Service<engine::SaveStore>().GetInt(kSwitchKey, 0);
}

void AF_Earn::SetAF_EarnSwitch(std::int32_t value) {
  engine::App::Current().Service<engine::SaveStore>().SetInt(kSwitchKey, value);
}
