#pragma once
// Holds its node at a fixed relative position in a CameraMgr's box ((0, 0) the lower-left corner,
// (1, 1) the upper-right), moved after every fit.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "packages/common/model/BaseModelEvent.h"

namespace Common {

class CameraMgr;

class Cam_BoundsAnchors : public engine::Component, public BaseModelEvent {
 public:
  Cam_BoundsAnchors();
  ~Cam_BoundsAnchors() override;

  CameraMgr* cameraMgr = nullptr;
  engine::Vec2 anchors{0.5f, 0.5f};

  engine::Vec2 GetLDAnchorsPos() const;
  void RefreshPos();
  void UpdateData(std::int32_t code) override;
};

}  // namespace Common
