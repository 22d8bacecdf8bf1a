/*
 * Checks how a manager component sizes cameras so that a box either shows whole or covers the
 * screen, and how anchored nodes are placed on that box. The tests set a screen size, a box and a
 * camera pose, let a fit run, and read back the camera's size or angle and the anchors' positions.
 * A fit comes from Refresh, from a bounds setter, from a change of the screen size or from the
 * first frame. Writing the bounds field alone moves no anchor, so the order of writes and fits
 * matters.
 */
#include "packages/common/camera/CameraMgr.h"

#include "engine/boot/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/TemplateLibrary.h"
#include "packages/common/model/BaseGameModel.h"
#include "packages/common/camera/Cam_BoundsAnchors.h"
#include "packages/common/CommonComponents.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using namespace Common;

namespace {

class CameraMgrTest : public ::testing::Test {
 protected:
  // The engine is declared first because the nodes made in SetUp need a running one. The two
  // pointers below refer to components on those nodes and own nothing.
  Engine engine;
  render::Camera* camera = nullptr;
  CameraMgr* mgr = nullptr;

  void SetUp() override {
    Node& camNode = Node::Create("Main Camera");
    camNode.SetLocalPosition({0, 0, -10});
    camera = &camNode.AddComponent<render::Camera>();
    mgr = &Node::Create("CameraMgr").AddComponent<CameraMgr>();
    mgr->cam = camera;
  }
  // A failed ASSERT leaves only this helper, not the calling test, which then goes on with the old
  // screen size.
  void Screen(int w, int h) {
    std::string error;
    ASSERT_TRUE(engine.Render().SetScreenSize(w, h, error)) << error;
  }
};

TEST_F(CameraMgrTest, OrthographicContainAndCoverOnPortraitAndLandscape) {
  struct Case {
    int w, h;
    bool isIn;
    float size;
  } cases[] = {
      {1080, 1920, true, 10 * 1920.f / 1080.f},  // width decides: the whole width shows
      {1920, 1080, true, 10},                    // height decides
      {1080, 1920, false, 10},                   // cover: the width is cut
      {1920, 1080, false, 10 * 1080.f / 1920.f},
  };
  for (const Case& c : cases) {
    Screen(c.w, c.h);
    mgr->isIn = c.isIn;
    mgr->Refresh();
    EXPECT_NEAR(mgr->GetOrthographicSize(), c.size, 1e-3f) << c.w << "x" << c.h << " isIn " << c.isIn;
  }
}

TEST_F(CameraMgrTest, FitsBeforeTheFirstFrameAndGivesExtraCamerasTheSameValue) {
  // On the engine's own 540 x 960 screen: resizing it would refit at once.
  auto& extra = Node::Create("Extra").AddComponent<render::Camera>();
  mgr->AddCamera(&extra);
  // The second call adds the same camera again on purpose: a duplicate must not make a second
  // entry.
  mgr->AddCamera(&extra);
  EXPECT_EQ(mgr->cams.size(), 1u);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 5);  // no refit until the next Refresh
  engine.Frame();
  EXPECT_NEAR(camera->orthographicSize, 17.778f, 1e-3f);
  EXPECT_NEAR(extra.orthographicSize, 17.778f, 1e-3f);
}

// No Refresh or Frame stands between a resize and its checks, so the refit has to happen inside
// the resize itself. Every case differs from the size before it, starting from 540 x 960. The
// anchor at the middle of the top edge lands at center y 1 plus half height 10, which is 11.
TEST_F(CameraMgrTest, EveryChangeOfTheScreenSizeRefitsAndMovesTheAnchors) {
  auto& top = Node::Create("Top").AddComponent<Cam_BoundsAnchors>();
  top.cameraMgr = mgr;
  top.anchors = {0.5f, 1};
  engine.Frame();
  mgr->bounds.center = {0, 1, 0};  // only a fit moves the anchor there
  struct Case {
    int w, h;
    float size;
  } cases[] = {
      {270, 960, 10 * 960.f / 270.f},  // narrowed: the width decides
      {1920, 1080, 10},                // landscape: the height decides
      {540, 960, 10 * 960.f / 540.f},
  };
  for (const Case& c : cases) {
    Screen(c.w, c.h);
    EXPECT_NEAR(camera->orthographicSize, c.size, 1e-3f) << c.w << "x" << c.h;
    EXPECT_EQ(top.GetNode().WorldPosition(), (Vec3{0, 11, 0})) << c.w << "x" << c.h;
  }
  // A manager that is gone no longer listens.
  Node::Destroy(&mgr->GetNode());
  // The frame runs before the resize so that the destroyed manager is gone by then. The resize has
  // no expectation of its own; it only has to get through without reaching that manager.
  engine.Frame();
  Screen(300, 300);
}

// The setters take full sizes while extents holds halves, so 9 becomes 4.5. On this screen the
// width then needs 4.5 * 1920 / 1080 = 8, less than the 10 of the height. After the second setter
// the width needs 3.56 against 1 and decides again.
TEST_F(CameraMgrTest, SetBoundsXChangesOnlyTheHalfWidthAndRefits) {
  Screen(1080, 1920);
  mgr->SetBounds_x(9);
  EXPECT_EQ(mgr->bounds.extents, (Vec3{4.5f, 10, 5}));
  EXPECT_EQ(mgr->GetSize(), (Vec3{9, 20, 10}));
  // Now the box is relatively taller than the screen: its height decides.
  EXPECT_NEAR(mgr->GetOrthographicSize(), 10, 1e-3f);
  mgr->SetBounds({4, 2, 2});
  EXPECT_EQ(mgr->bounds.extents, (Vec3{2, 1, 1}));
  EXPECT_NEAR(mgr->GetOrthographicSize(), 2 * 1920.f / 1080.f, 1e-3f);
}

// The fit must depend on where the box lies relative to the camera: both move by (3, 7), so the
// result is that of a box at the origin.
TEST_F(CameraMgrTest, CameraMovedWithTheBoxFitsTheSame) {
  Screen(1080, 1920);
  camera->GetNode().SetLocalPosition({3, 7, -10});
  mgr->bounds.center = {3, 7, 0};
  mgr->Refresh();
  EXPECT_NEAR(mgr->GetOrthographicSize(), 10 * 1920.f / 1080.f, 1e-3f);
}

TEST_F(CameraMgrTest, TopDownCameraFitsTheXZPlane) {
  Screen(1000, 2000);
  camera->GetNode().SetLocalPosition({0, 10, 0});
  // Turned 90 degrees about x, the camera looks straight down, so the box's z extent takes the
  // place of the height once isY is false. The first box needs 10 * 2000 / 1000 = 20 for its
  // width; the second needs only 2 for the width and 10 for the depth.
  camera->GetNode().SetLocalEulerAngles({90, 0, 0});
  mgr->isY = false;
  mgr->bounds.extents = {10, 1, 10};
  mgr->Refresh();
  EXPECT_NEAR(mgr->GetOrthographicSize(), 20, 1e-3f);  // the width decides on a tall screen
  mgr->bounds.extents = {1, 1, 10};
  mgr->Refresh();
  EXPECT_NEAR(mgr->GetOrthographicSize(), 10, 1e-3f);  // the depth decides
}

TEST_F(CameraMgrTest, PerspectiveFitByHeightOrWidth) {
  camera->orthographic = false;
  Screen(1000, 1000);
  mgr->bounds.extents = {5, 10, 5};  // taller than the square screen: by height
  mgr->Refresh();
  EXPECT_NEAR(camera->fieldOfView, 90, 1e-2f);  // 2 atan(10 / 10)
  mgr->bounds.extents = {10, 5, 5};  // wider: by width, turned into the vertical angle
  mgr->Refresh();
  EXPECT_NEAR(camera->fieldOfView, 90, 1e-2f);
  // At half the aspect ratio the same box width needs twice the vertical tangent: (10 / 10) / 0.5
  // = 2. The factor 57.29578 turns radians into degrees.
  Screen(1000, 2000);
  mgr->Refresh();
  EXPECT_NEAR(camera->fieldOfView, 2 * std::atan(2.f) * 57.29578f, 1e-2f);
}

// An anchor of 0 to 1 spans the box from its low to its high edge, as center + (2a - 1) * extent.
// So 0.25 gives -0.5 * 10 = -5.
TEST_F(CameraMgrTest, AnchorsFollowTheBoxAfterEveryFit) {
  Screen(1080, 1920);
  struct Case {
    Vec2 anchors, at;
  } cases[] = {{{0, 0}, {-10, -10}}, {{1, 1}, {10, 10}}, {{0.5f, 0.5f}, {0, 0}}, {{0.25f, 1}, {-5, 10}}};
  std::vector<Cam_BoundsAnchors*> anchored;
  for (const Case& c : cases) {
    auto& a = Node::Create("Anchored").AddComponent<Cam_BoundsAnchors>();
    a.cameraMgr = mgr;
    a.anchors = c.anchors;
    // A start far from every expected place makes a missed move visible; the z of 3 is replaced as
    // well, by 0.
    a.GetNode().SetLocalPosition({99, 99, 3});
    anchored.push_back(&a);
  }
  EXPECT_EQ(anchored[0]->GetNode().LocalPosition(), (Vec3{99, 99, 3}));  // only a fit moves them
  mgr->Refresh();
  for (std::size_t i = 0; i < anchored.size(); ++i)
    EXPECT_EQ(anchored[i]->GetNode().WorldPosition(), (Vec3{cases[i].at.x, cases[i].at.y, 0}));

  mgr->bounds.center = {1, 2, 0};
  mgr->SetBounds_x(4);
  // The new half width is 2, so the low corner lies at 1 - 2 = -1 and 2 - 10 = -8.
  EXPECT_EQ(anchored[0]->GetNode().WorldPosition(), (Vec3{-1, -8, 0}));

  // A destroyed anchor leaves the model's subscribers.
  const BaseModelEvent* gone = anchored[0];
  // The base pointer is taken beforehand because anchored[0] dangles once its node is gone.
  // Afterwards it serves only as the key to look for among the subscribers.
  Node::Destroy(&anchored[0]->GetNode());
  engine.Frame();
  EXPECT_FALSE(BaseGameModel::Instance().Contains(gone));
  EXPECT_TRUE(BaseGameModel::Instance().Contains(anchored[1]));
  mgr->Refresh();
}

TEST_F(CameraMgrTest, EditorDataNamesTheManagerAndAnchors) {
  // Registration comes before the template is instantiated, so that the component type names in
  // the JSON can be resolved.
  RegisterCommonComponents(engine.Components());
  auto tpl = engine.Templates().Add("Rig", nlohmann::json::parse(R"({
    "children": [
      {"name": "Cam", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
      {"name": "Mgr", "components": [{"type": "CameraMgr", "cam": "Cam", "isIn": false, "dis": 4,
                                      "bounds": {"center": [0, 1, 0], "extents": [3, 4, 5]}}]},
      {"name": "Top", "components": [{"type": "Cam_BoundsAnchors", "cameraMgr": "Mgr", "anchors": [0.5, 1]}]}]
  })"));
  Node& rig = tpl->Instantiate();
  auto* m = rig.Find("Mgr")->GetComponent<CameraMgr>();
  // SetUp has already made a manager, yet Instance must be the one from the template.
  EXPECT_EQ(CameraMgr::Instance, m);
  EXPECT_EQ(m->cam, rig.Find("Cam")->GetComponent<render::Camera>());
  EXPECT_FALSE(m->isIn);
  EXPECT_FLOAT_EQ(m->dis, 4);
  EXPECT_EQ(m->bounds.extents, (Vec3{3, 4, 5}));
  engine.Frame();
  // Top follows the manager it names, whose box reaches up to 1 + 4 = 5; the box of SetUp's
  // manager would have put it at 10.
  EXPECT_EQ(rig.Find("Top")->WorldPosition(), (Vec3{0, 5, 0}));
}

}  // namespace
