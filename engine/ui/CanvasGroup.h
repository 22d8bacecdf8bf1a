#pragma once
// Sets the opacity of a whole branch at once (multiplied with the groups above it), and whether
// its controls answer (interactable) and whether its graphics stop the pointer at all (blocks
// raycasts). A fading panel changes one number instead of every graphic's colour.
#include "engine/scene/Component.h"

namespace engine::ui {

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  // The groups above are not applied below this one.
  bool ignoreParentGroups = false;
};

}  // namespace engine::ui
