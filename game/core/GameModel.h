#pragma once
// The game's own model: views subscribe to hear GameModelEvent codes.
#include "game/core/GameModelEvent.h"
#include "packages/common/model/BaseModel.h"

class GameModel : public Common::BaseModel<GameModel> {
  friend class Common::BaseModel<GameModel>;

 protected:
  GameModel() = default;
};
