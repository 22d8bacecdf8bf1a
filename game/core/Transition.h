#pragma once
// The game's scene fade: LoadScene fades to black, loads the scene of `sceneType` and fades back.
// A request while a transition runs is ignored.
#include "game/core/SceneType.h"
#include "packages/common/model/BaseTransition.h"

class Transition : public BaseTransition<Transition> {
 public:
  static void LoadScene(SceneType sceneType, InLoad inLoad, float duration, bool isLoad);
};
