#pragma once
// What an object implements to hear a model's numbered data-change notifications.
#include <cstdint>

namespace Common {

class BaseModelEvent {
 public:
  virtual ~BaseModelEvent() = default;
  virtual void UpdateData(std::int32_t code) = 0;
};

}  // namespace Common
