#pragma once
// A table record names its key through Only_Key: unique within its table; a record whose natural
// key is a whole number answers its decimal text.
#include <string>

namespace Common {

class TBL_DataKey {
 public:
  virtual ~TBL_DataKey() = default;
  virtual std::string Only_Key() const = 0;
};

}  // namespace Common
