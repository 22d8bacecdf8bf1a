/*
 * Stores and reads each prize's progress through two helpers that share one save-then-read
 * pattern. The accessors differ only in the name put before the prize key. Those names are part of
 * the saved data, so changing one would leave existing progress unread.
 */
#include "packages/exchange/ExchangeGamePrefs.h"

namespace Exchange {

// Ignores the prefix it is given, so the stored names do not depend on the caller.
void ExchangeGamePrefs::Init(const std::string&) { BaseGamePrefs::Init("ExchangeGamePrefs"); }

// Without isSave, `value` is ignored and is not a fallback; a missing entry reads as 0.
// ExchangeStage("7", true, 3) stores 3 and returns it.
std::int32_t ExchangeGamePrefs::Int(const std::string& name, bool isSave, std::int32_t value) {
  if (isSave) SetInt(name, value);
  return GetInt(name, 0);
}

// Times need 64 bits, since seconds since 1970 outgrow a signed 32-bit number in 2038.
std::int64_t ExchangeGamePrefs::Long(const std::string& name, bool isSave, std::int64_t value) {
  if (isSave) SetLong(name, value);
  return GetLong(name, 0);
}

std::int32_t ExchangeGamePrefs::ExchangeStateType(const std::string& key, bool isSave, std::int32_t value) {
  return Int("ExchangeStateType" + key, isSave, value);
}

std::int32_t ExchangeGamePrefs::ExchangeStage(const std::string& key, bool isSave, std::int32_t value) {
  return Int("ExchangeStage" + key, isSave, value);
}

std::int64_t ExchangeGamePrefs::ExchangeOrderLastTime(const std::string& key, bool isSave, std::int64_t value) {
  return Long("ExchangeOrderLastTime" + key, isSave, value);
}

std::int64_t ExchangeGamePrefs::ExchangeTaskTime(const std::string& key, bool isSave, std::int64_t value) {
  return Long("ExchangeTaskTime" + key, isSave, value);
}

std::int32_t ExchangeGamePrefs::ExchangeTaskTarget(const std::string& key, bool isSave, std::int32_t value) {
  return Int("ExchangeTaskTarget" + key, isSave, value);
}

std::int32_t ExchangeGamePrefs::ExchangeCardKey(const std::string& key, bool isSave, std::int32_t value) {
  return Int("ExchangeCardKey" + key, isSave, value);
}

}  // namespace Exchange
