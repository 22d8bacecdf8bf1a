#pragma once
// Storage for a process-wide object created on first use. The object is torn down with the
// current App, so a test's fresh App starts without it.
#include "engine/core/App.h"

namespace engine {

template <typename T>
class LazyInstance {
 public:
  // `make` builds and initialises the object; it is stored only after `make` returns.
  template <typename Make>
  static T& Get(Make&& make) {
    if (!instance_) {
      T* created = make();
      instance_ = created;
      App::Current().OnTeardown([created] {
        if (instance_ == created) instance_ = nullptr;
        delete created;
      });
    }
    return *instance_;
  }
  static T* Peek() { return instance_; }

 private:
  static inline T* instance_ = nullptr;
};

}  // namespace engine
