#pragma once
// A dictionary from text keys to values that keeps the order in which the values were added.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Common {

template <typename V>
class OrderedDic {
 public:
  // False, and nothing changes, when `key` is there already.
  bool Add(std::string key, V value) {
    if (index_.find(key) != index_.end()) return false;
    index_.emplace(key, items_.size());
    items_.emplace_back(std::move(key), std::move(value));
    return true;
  }
  // The value of `key`, or null.
  const V* Find(std::string_view key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &items_[it->second].second;
  }
  V* Find(std::string_view key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &items_[it->second].second;
  }
  std::size_t Count() const { return items_.size(); }
  bool Empty() const { return items_.empty(); }
  // (key, value) pairs in the order they were added.
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  std::vector<std::pair<std::string, V>> items_;
  std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> index_;
};

}  // namespace Common
