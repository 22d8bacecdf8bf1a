#pragma once
// A map that forgets what was used least recently once the cost of its entries passes a bound.
// Lookups may use any key type the hash and equality accept (they must be transparent then), so a
// hit needs no copy of its key.
#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

namespace engine::text {

template <typename Key, typename Value, typename Hash = std::hash<Key>, typename Equal = std::equal_to<Key>>
class LruCache {
 public:
  explicit LruCache(std::size_t maxCost) : maxCost_(maxCost) {}

  // The entry, now the most recent, or null.
  template <typename K>
  Value* Find(const K& key) {
    auto it = slots_.find(key);
    if (it == slots_.end()) return nullptr;
    order_.splice(order_.begin(), order_, it->second.position);
    return &it->second.value;
  }

  // Adds or replaces; then forgets the oldest entries until the bound holds (the new one stays).
  Value& Put(Key key, Value value, std::size_t cost) {
    if (auto it = slots_.find(key); it != slots_.end()) Erase(it);
    auto [it, added] = slots_.emplace(std::move(key), Slot{std::move(value), cost, {}});
    order_.push_front(&it->first);
    it->second.position = order_.begin();
    cost_ += cost;
    while (cost_ > maxCost_ && order_.size() > 1) Erase(slots_.find(*order_.back()));
    return it->second.value;
  }

  void Clear() {
    slots_.clear();
    order_.clear();
    cost_ = 0;
  }
  std::size_t Size() const { return slots_.size(); }
  std::size_t Cost() const { return cost_; }

 private:
  struct Slot {
    Value value;
    std::size_t cost;
    typename std::list<const Key*>::iterator position;
  };
  using Slots = std::unordered_map<Key, Slot, Hash, Equal>;

  void Erase(typename Slots::iterator it) {
    cost_ -= it->second.cost;
    order_.erase(it->second.position);
    slots_.erase(it);
  }

  std::size_t maxCost_;
  std::size_t cost_ = 0;
  Slots slots_;
  std::list<const Key*> order_;  // most recent first; points at the keys inside `slots_`
};

}  // namespace engine::text
