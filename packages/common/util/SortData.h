#pragma once
// A payload with a float sort key, for Utils::Sort.
#include <any>
#include <utility>

namespace Common {

struct SortData {
  std::any obj;
  float num = 0;

  SortData(std::any obj_, float num_) : obj(std::move(obj_)), num(num_) {}
};

}  // namespace Common
