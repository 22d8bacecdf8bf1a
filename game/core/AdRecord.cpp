/*
 * Keeps the ad requests in a list that only grows, so the index Add returns stays right however
 * late Answer is called.
 */
#include "game/core/AdRecord.h"

#include "engine/core/LazyInstance.h"

AdRecord& AdRecord::Instance() {
  return engine::LazyInstance<AdRecord>::Get([] { return new AdRecord(); });
}

std::size_t AdRecord::Add(std::string kind, const std::string& placement) {
  entries_.push_back({std::move(kind) + ":" + placement, std::nullopt});
  return entries_.size() - 1;
}

void AdRecord::Answer(std::size_t index, bool answer) {
  // An index that was never given out is ignored.
  if (index < entries_.size()) entries_[index].answer = answer;
}
