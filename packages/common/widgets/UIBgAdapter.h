#pragma once
// Makes a background cover its parent: scaled, keeping its aspect ratio, until both sides reach
// the parent's (the overflow on one side is cut off by whatever clips the parent). It fits once
// before its first frame and again five times a tenth of a second apart, while the layout settles,
// and again whenever the screen changes its size (a window widened after the popup first came up).
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

namespace Common {

class UIBgAdapter : public engine::Component {
 public:
  ~UIBgAdapter() override;
  // The fit step; nothing without a layout rectangle on this node and a rectangle above it.
  void UIBackgroundAdaptation();

 protected:
  void Start() override;

 private:
  engine::Routine RefitIE();

  int screenListener_ = 0;
};

}  // namespace Common
