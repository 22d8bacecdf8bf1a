#pragma once
// Callback lists for results that arrive later: callers register with Then, the producer calls
// Resolve. Nothing else is kept (no resolved flag, no value, no failure channel, no chaining):
// every Resolve calls every callback again, and a callback registered after a Resolve misses it.
// Promise<> carries no value, Promise<T1> one, Promise<T1, T2> two.
#include <cstddef>
#include <functional>
#include <vector>

namespace Common {

template <typename... Ts>
class Promise {
  static_assert(sizeof...(Ts) <= 2, "a Promise carries at most two values");

 public:
  using Callback = std::function<void(const Ts&...)>;

  // Never calls the callback itself, even after a Resolve.
  void Then(Callback onResolved) { resolveCallbacks_.push_back(std::move(onResolved)); }

  // Calls the callbacks in the order they were registered, those registered meanwhile included;
  // empty ones are skipped. A callback's failure propagates and the ones after it are not called.
  void Resolve(const Ts&... values) {
    for (std::size_t i = 0; i < resolveCallbacks_.size(); ++i) {
      const Callback callback = resolveCallbacks_[i];  // a copy: the list may grow while it runs
      if (callback) callback(values...);
    }
  }

 private:
  std::vector<Callback> resolveCallbacks_;
};

}  // namespace Common
