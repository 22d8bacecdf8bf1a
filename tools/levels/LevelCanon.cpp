#include "tools/levels/LevelCanon.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace levels {
namespace {

using Word = std::vector<int>;

// Builds the key word by word: the next word is the smallest any unused bottle gives when colours
// met for the first time take the next free labels. Bottles that tie while bringing new colours
// are each tried, and the smallest result wins, so the outcome depends on the level's shape only.
class CanonSearch {
 public:
  explicit CanonSearch(std::vector<Word> bottles) : bottles_(std::move(bottles)), used_(bottles_.size(), false) {}

  std::vector<Word> Run() {
    std::vector<Word> words;
    Step(words, {}, true);
    return *best_;
  }

 private:
  Word Rename(const Word& bottle, std::map<int, int>& labels) const {
    Word out;
    for (int color : bottle) {
      auto [it, fresh] = labels.try_emplace(color, static_cast<int>(labels.size()));
      out.push_back(it->second);
    }
    return out;
  }

  // `tied`: the words so far equal the best result's first words.
  void Step(std::vector<Word>& words, const std::map<int, int>& labels, bool tied) {
    if (words.size() == bottles_.size()) {
      if (!best_ || words < *best_) best_ = words;
      return;
    }
    std::optional<Word> smallest;
    std::vector<std::size_t> choices;
    for (std::size_t b = 0; b < bottles_.size(); ++b) {
      if (used_[b]) continue;
      auto scratch = labels;
      Word word = Rename(bottles_[b], scratch);
      if (!smallest || word < *smallest) {
        smallest = word;
        choices.clear();
      }
      if (word == *smallest) choices.push_back(b);
    }
    if (best_ && tied) {
      const Word& rival = (*best_)[words.size()];
      if (rival < *smallest) return;
      tied = *smallest == rival;
    }
    // Every result below this step starts with the words so far, so once one choice has been
    // explored the best result is tied with the rest.
    std::vector<Word> tried;
    for (std::size_t b : choices) {
      if (std::find(tried.begin(), tried.end(), bottles_[b]) != tried.end()) continue;  // same result
      tried.push_back(bottles_[b]);
      auto next = labels;
      Rename(bottles_[b], next);
      used_[b] = true;
      words.push_back(*smallest);
      Step(words, next, tied);
      words.pop_back();
      used_[b] = false;
      tied = true;
    }
  }

  std::vector<Word> bottles_;
  std::vector<bool> used_;
  std::optional<std::vector<Word>> best_;
};

}  // namespace

std::string LevelCanon::Key(const Water::Level& level) {
  std::vector<Word> bottles;
  for (const auto& bottle : level.bottles) bottles.push_back(bottle.colorIndexs);
  std::string key;
  for (const Word& word : CanonSearch(std::move(bottles)).Run()) {
    for (int label : word) key += std::to_string(label) + ",";
    key += "|";
  }
  return key;
}

}  // namespace levels
