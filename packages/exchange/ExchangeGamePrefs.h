#pragma once
// Each prize's saved progress, under "ExchangeGamePrefs" + accessor name + prize key (the state of
// prize 7 is "ExchangeGamePrefsExchangeStateType7"). Every accessor takes (key, isSave, value):
// with isSave it stores value first; it always answers the stored value, or the default.
#include "packages/common/model/BaseGamePrefs.h"

#include <cstdint>
#include <string>

namespace Exchange {

class ExchangeGamePrefs : public Common::BaseGamePrefs<ExchangeGamePrefs> {
 public:
  // An ExchangeStateType; Unlocked (0) by default.
  std::int32_t ExchangeStateType(const std::string& key, bool isSave = false, std::int32_t value = 0);
  // The position in the delivery queue.
  std::int32_t ExchangeStage(const std::string& key, bool isSave = false, std::int32_t value = 0);
  // Seconds since 1970 at which the queue next advances.
  std::int64_t ExchangeOrderLastTime(const std::string& key, bool isSave = false, std::int64_t value = 0);
  // The task's deadline, in seconds since 1970.
  std::int64_t ExchangeTaskTime(const std::string& key, bool isSave = false, std::int64_t value = 0);
  // The absolute level to reach.
  std::int32_t ExchangeTaskTarget(const std::string& key, bool isSave = false, std::int32_t value = 0);
  // The card number recorded at the claim.
  std::int32_t ExchangeCardKey(const std::string& key, bool isSave = false, std::int32_t value = 0);

 protected:
  void Init(const std::string& prefix) override;

 private:
  std::int32_t Int(const std::string& name, bool isSave, std::int32_t value);
  std::int64_t Long(const std::string& name, bool isSave, std::int64_t value);
};

}  // namespace Exchange
