#pragma once
// The ads the game has asked for, in order, as "<kind>:<placement>" ("Rewarded:Win",
// "Interstitial:Restart") with its answer; a rewarded ad's answer is unknown until its callback
// runs. QA reads it through the script's dump. Only the last kMaxEntries are kept, so an evening
// of play does not grow it without end.
#include <cstddef>
#include <deque>
#include <optional>
#include <string>

class AdRecord {
 public:
  static constexpr std::size_t kMaxEntries = 1000;

  struct Entry {
    std::string request;
    std::optional<bool> answer;
  };

  static AdRecord& Instance();

  // Records a request and answers its number, for Answer.
  std::size_t Add(std::string kind, const std::string& placement);
  // An answer for a request no longer kept is dropped.
  void Answer(std::size_t index, bool answer);
  const std::deque<Entry>& Entries() const { return entries_; }

 private:
  std::deque<Entry> entries_;
  std::size_t dropped_ = 0;  // requests before the first one kept
};
