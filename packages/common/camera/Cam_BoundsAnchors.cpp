/*
 * Places a node at a relative point of the camera manager's box. It registers with BaseGameModel
 * for as long as it lives, and each bounds event makes it work out the point again and move the
 * node there, at z 0.
 */
#include "packages/common/camera/Cam_BoundsAnchors.h"

#include "engine/core/LazyInstance.h"
#include "engine/scene/Node.h"
#include "packages/common/model/BaseGameModel.h"
#include "packages/common/camera/CameraMgr.h"

#include <cassert>

namespace Common {

Cam_BoundsAnchors::Cam_BoundsAnchors() { BaseGameModel::Instance().RegisterDataUpdate(this); }

Cam_BoundsAnchors::~Cam_BoundsAnchors() {
  // The model may already be gone when the process ends.
  if (auto* model = engine::LazyInstance<BaseGameModel>::Peek()) model->UnRegisterDataUpdate(this);
}

engine::Vec2 Cam_BoundsAnchors::GetLDAnchorsPos() const {
  assert(cameraMgr && "Cam_BoundsAnchors needs its cameraMgr");
  const Bounds& box = cameraMgr->bounds;
  const engine::Vec2 size = box.Size().XY();
  // With centre 0 and half extent 10 the size is 20, so anchor 1 gives 10 and anchor 0 gives -10.
  return {box.center.x + size.x * (anchors.x - 0.5f), box.center.y + size.y * (anchors.y - 0.5f)};
}

void Cam_BoundsAnchors::RefreshPos() {
  if (!cameraMgr) return;
  const engine::Vec2 at = GetLDAnchorsPos();
  GetNode().SetWorldPosition({at.x, at.y, 0});
}

void Cam_BoundsAnchors::UpdateData(std::int32_t code) {
  if (code == static_cast<std::int32_t>(BaseModelEventType::RefreshCamMgrBounds)) RefreshPos();
}

}  // namespace Common
