#pragma once
// Keeps a world box in view on every screen shape by setting the orthographic size (box in the
// x-y or the x-z plane) or the field of view of the main camera and of any extra cameras: the
// whole box stays visible ("contain", isIn) or fills the screen ("cover"). Every fit is followed
// by RefreshCamMgrBounds on BaseGameModel, which moves the Cam_BoundsAnchors nodes. The fit runs
// again whenever the screen changes size, so a narrowed or widened window keeps the box in view.
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "packages/common/camera/Bounds.h"

#include <vector>

namespace Common {

class CameraMgr : public engine::Component {
 public:
  // The most recently created manager.
  static inline CameraMgr* Instance = nullptr;

  CameraMgr() { Instance = this; }
  ~CameraMgr() override;

  Bounds bounds{{0, 0, 0}, {10, 10, 5}};
  engine::render::Camera* cam = nullptr;
  std::vector<engine::render::Camera*> cams;
  bool isY = true;
  bool isIn = true;
  float dis = 10;

  // Fits now and notifies.
  void Refresh();
  void Adaptation_xy();
  void Adaptation_xz();
  void Adaptation_3D();

  engine::Vec3 GetSize() const { return bounds.Size(); }
  // Full sizes; each refits.
  void SetBounds(engine::Vec3 size);
  void SetBounds_x(float width);
  void SetBounds_y(float height);
  void SetBounds_z(float depth);

  engine::render::Camera* GetCamera() const { return cam; }
  float GetOrthographicSize() const { return cam ? cam->orthographicSize : 0; }
  // Takes effect at the next Refresh.
  void AddCamera(engine::render::Camera* camera);

 protected:
  void Awake() override;
  void Start() override { Refresh(); }

 private:
  void SetOrthographicSize(float size);
  void SetFieldOfView(float degrees);

  int screenListener_ = 0;
};

}  // namespace Common
