/*
 * Fits cameras to a box by comparing the box's height-to-width slope with the screen's, then
 * sizing by whichever side decides. Refresh picks the fit from the camera's projection and isY,
 * then sends the bounds event; the setters and the screen size listener lead back to it. The box's
 * centre plays no part in the fit, only in what the anchors read.
 */
#include "packages/common/camera/CameraMgr.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "packages/common/model/BaseGameModel.h"
#include "packages/common/util/Utils.h"

#include <algorithm>
#include <cmath>

namespace Common {
namespace {

using engine::kRadToDeg;
using engine::Vec3;

// The unsigned angle in degrees (no axis: the sign is always positive).
float Angle(Vec3 from, Vec3 to) { return Utils::GetAngle_180(from, to, Vec3{}); }

struct ScreenSize {
  float w, h;
};
ScreenSize Screen() {
  const auto& system = engine::render::RenderSystem::Current();
  return {static_cast<float>(system.Width()), static_cast<float>(system.Height())};
}

}  // namespace

CameraMgr::~CameraMgr() {
  if (Instance == this) Instance = nullptr;
  // The listener captures this object, so it must not outlive it; the app or its render system may
  // already be gone.
  if (screenListener_ && engine::App::HasCurrent())
    if (auto* screen = engine::App::Current().FindService<engine::render::RenderSystem>())
      screen->RemoveScreenSizeListener(screenListener_);
}

void CameraMgr::Awake() {
  if (auto* screen = engine::App::Current().FindService<engine::render::RenderSystem>())
    screenListener_ = screen->AddScreenSizeListener([this] { Refresh(); });
}

void CameraMgr::Refresh() {
  if (!cam) {
    engine::Log::Error("CameraMgr: no camera to fit");
    // Changed extents are kept, but no event is sent.
    return;
  }
  if (!cam->orthographic)
    Adaptation_3D();
  else if (isY)
    Adaptation_xy();
  else
    Adaptation_xz();
  BaseGameModel::Instance().DataUpdate(static_cast<std::int32_t>(BaseModelEventType::RefreshCamMgrBounds));
}

// The corner points are taken relative to the camera, so a camera moved along with the box fits
// the same as one at the origin.
void CameraMgr::Adaptation_xy() {
  const auto [w, h] = Screen();
  const Vec3 v = cam->ScreenToWorldPoint({w, h, 0}) - cam->Position();
  // For a box of half extents 10 by 10 on a 1600 by 800 screen, c is 0.5 and d is 0.5. Contain
  // takes the half width 10 / 0.5 = 20, giving size 10; cover keeps 10, giving size 5.
  const float c = v.y / v.x;
  const float d = bounds.extents.y / bounds.extents.x - c;
  float hw = bounds.extents.x;
  if ((isIn && d > 0) || (!isIn && d <= 0)) hw = bounds.extents.y / c;
  SetOrthographicSize(hw / w * h);
}

void CameraMgr::Adaptation_xz() {
  const auto [w, h] = Screen();
  const Vec3 v = cam->ScreenToWorldPoint({w, 0, h}) - cam->Position();
  // Screen y is 0 here, so the corner is a lower one and its z offset is negative when the
  // screen's up is +z. The box side is negated to match, which turns the tests on d round.
  const float a = -bounds.extents.z;
  const float c = v.z / v.x;
  const float d = a / bounds.extents.x - c;
  float hw = bounds.extents.x;
  if ((isIn && d < 0) || (!isIn && d >= 0)) hw = a / c;
  SetOrthographicSize(hw / w * h);
}

void CameraMgr::Adaptation_3D() {
  const auto [w, h] = Screen();
  const Vec3 v = cam->ScreenToWorldPoint({w, h, dis});
  const Vec3 p = cam->Position();
  const float c = bounds.extents.y / bounds.extents.x - (v.y - p.y) / (v.x - p.x);
  if ((isIn && c > 0) || (!isIn && c <= 0)) {
    // Half the angle is atan(extents.y / dis): 10 at distance 10 gives a field of view of 90
    // degrees.
    SetFieldOfView(2 * Angle({0, 0, 1}, {0, -bounds.extents.y, dis}));
    return;
  }
  const float horizontal = 2 * Angle({0, 0, 1}, {-bounds.extents.x, 0, dis});
  // The field of view is vertical, so the horizontal angle is converted: 90 degrees on a 1600 by
  // 800 screen becomes about 53.
  SetFieldOfView(2 * std::atan(std::tan(horizontal / kRadToDeg / 2) * h / w) * kRadToDeg);
}

void CameraMgr::SetBounds(Vec3 size) {
  bounds.extents = size * 0.5f;
  Refresh();
}

void CameraMgr::SetBounds_x(float width) {
  bounds.extents.x = width * 0.5f;
  Refresh();
}

void CameraMgr::SetBounds_y(float height) {
  bounds.extents.y = height * 0.5f;
  Refresh();
}

void CameraMgr::SetBounds_z(float depth) {
  bounds.extents.z = depth * 0.5f;
  Refresh();
}

void CameraMgr::AddCamera(engine::render::Camera* camera) {
  // Null and repeated cameras are ignored. The pointers are used at every fit, so a listed camera
  // must stay alive.
  if (camera && std::find(cams.begin(), cams.end(), camera) == cams.end()) cams.push_back(camera);
}

void CameraMgr::SetOrthographicSize(float size) {
  for (auto* c : cams) c->orthographicSize = size;
  cam->orthographicSize = size;
}

void CameraMgr::SetFieldOfView(float degrees) {
  for (auto* c : cams) c->fieldOfView = degrees;
  cam->fieldOfView = degrees;
}

}  // namespace Common
