#pragma once
// Every ad the game has asked for since start, in order, as "<kind>:<placement>" ("Rewarded:Win",
// "Interstitial:Restart") with its answer; a rewarded ad's answer is unknown until its callback
// runs. QA reads it through the script's dump.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class AdRecord {
 public:
  struct Entry {
    std::string request;
    std::optional<bool> answer;
  };

  static AdRecord& Instance();

  // Records a request and answers its index, for Answer.
  std::size_t Add(std::string kind, const std::string& placement);
  void Answer(std::size_t index, bool answer);
  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};
