#pragma once
// The framework's model: carries the camera-bounds notification (BaseModelEventType).
#include "packages/common/model/BaseModel.h"
#include "packages/common/model/BaseModelEventType.h"

namespace Common {

class BaseGameModel : public BaseModel<BaseGameModel> {
  friend class BaseModel<BaseGameModel>;

 protected:
  BaseGameModel() = default;
};

}  // namespace Common
