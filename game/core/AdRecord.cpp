/*
 * Keeps a sliding window of ad requests whose numbers stay valid while old entries fall off the
 * front.
 */
#include "game/core/AdRecord.h"

#include "engine/core/LazyInstance.h"

AdRecord& AdRecord::Instance() {
  return engine::LazyInstance<AdRecord>::Get([] { return new AdRecord(); });
}

std::size_t AdRecord::Add(std::string kind, const std::string& placement) {
  if (entries_.size() == kMaxEntries) {
    entries_.pop_front();
    ++dropped_;
  }
  entries_.push_back({std::move(kind) + ":" + placement, std::nullopt});
  // At the 1001st request dropped_ becomes 1, so its number is 1 + 1000 - 1 = 1000.
  return dropped_ + entries_.size() - 1;
}

void AdRecord::Answer(std::size_t index, bool answer) {
  // Testing against dropped_ first keeps the unsigned subtraction from wrapping.
  if (index >= dropped_ && index - dropped_ < entries_.size()) entries_[index - dropped_].answer = answer;
}
