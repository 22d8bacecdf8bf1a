#pragma once
// The component of type T made last and not yet gone: how the one component of its kind in the
// current scene is reached, when every scene load makes a new one.
namespace engine {

template <typename T>
class LatestInstance {
 public:
  static T* Instance() { return static_cast<T*>(latest_); }

 protected:
  LatestInstance() { latest_ = this; }
  ~LatestInstance() {
    if (latest_ == this) latest_ = nullptr;
  }
  LatestInstance(const LatestInstance&) = delete;
  LatestInstance& operator=(const LatestInstance&) = delete;

 private:
  static inline LatestInstance* latest_ = nullptr;
};

}  // namespace engine
