// A frame is drawn and presented only when something on screen changed, whatever changed it; a
// still scene presents nothing more, and a screen that lost its pixels is drawn again.
#include "RenderFixture.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <vector>

using namespace engine;
using namespace engine::render;

namespace {

// A null screen that can be told it lost its pixels, as a window uncovered or restored does.
class LosingBackend : public NullBackend {
 public:
  // Reads and clears the flag in one step, so a loss is reported once. If it stayed set, the still
  // frames after the loss would be drawn again too.
  bool TakeLostFrame() override { return std::exchange(lost, false); }
  bool lost = false;
};

// One scene with a sample of each kind of thing that is drawn. The members point into it so that
// tests can change fields in place.
class PresentOnChangeTest : public RenderTest {
 protected:
  void SetUp() override {
    auto owned = std::make_unique<LosingBackend>();
    // Taken before the move: the render system owns the backend from then on, and the test needs
    // the pointer only to set its flag.
    backend = owned.get();
    RenderSystem::Install(app, std::move(owned));
    camera = &AddCamera();
    texture = Texture::Create(10, 10);
    texture->Fill({1, 1, 1});
    parent = &Node::Create("parent");
    sprite = &AddSprite("sprite", Sprite::FromTexture(texture), 1, parent);
    // With the fill shader the fill value matters to the picture, which the material change below
    // relies on.
    sprite->GetMaterial().CopyPropertiesFromMaterial(Material(Material::kFillShader));
    other = &AddSprite("other", SolidSprite({0, 1, 0}), 2);
    auto& bottle = Node::Create("bottle").AddComponent<SpriteMask>();
    // The mask change below pulls the corner (1, 1) in to (0, 0). That point lies on the line
    // between its two neighbours, so the piece stays convex and loses half its area.
    bottle.pieces = {{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
    bottle.frontSortingOrder = 5;
    mask = &bottle;
    masked = &AddSprite("masked", SolidSprite({0, 0, 1}), 5, &bottle.GetNode());
    masked->maskInteraction = MaskInteraction::VisibleInsideMask;
    line = &Node::Create("line").AddComponent<LineRenderer>();
    line->positions = {Vec3{0, 0, 0}, Vec3{1, 1, 0}};
    Node& canvas = Node::Create("canvas");
    canvas.AddComponent<ui::Canvas>();
    Node& icon = Node::Create("icon", &canvas);
    rect = &icon.AddComponent<ui::RectTransform>();
    image = &icon.AddComponent<ui::Image>();
  }
  int Presents() const { return RenderSystem::Current().PresentedFrames(); }

  LosingBackend* backend = nullptr;
  Camera* camera = nullptr;
  TexturePtr texture;
  Node* parent = nullptr;
  SpriteRenderer* sprite = nullptr;
  SpriteRenderer* other = nullptr;
  SpriteMask* mask = nullptr;
  SpriteRenderer* masked = nullptr;
  LineRenderer* line = nullptr;
  ui::RectTransform* rect = nullptr;
  ui::Image* image = nullptr;
};

TEST_F(PresentOnChangeTest, OnlyAChangeOnScreenIsPresentedWhateverMadeIt) {
  Frame();
  EXPECT_EQ(Presents(), 1);
  Frame(10);
  EXPECT_EQ(Presents(), 1) << "a still scene is not drawn again";

  // Public fields set directly, as game code does, with no setter to notice them.
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"node moved", [&] { sprite->GetNode().SetLocalPosition({0.5f, 0, 0}); }},
      {"node turned", [&] { sprite->GetNode().SetLocalEulerAngles({0, 0, 30}); }},
      {"node scaled", [&] { sprite->GetNode().SetLocalScale({2, 1, 1}); }},
      {"parent moved", [&] { parent->SetLocalPosition({0, 0.5f, 0}); }},
      {"colour", [&] { sprite->color = {1, 0, 0, 1}; }},
      {"sorting order", [&] { other->sortingOrder = 0; }},
      {"material value", [&] { sprite->GetMaterial().SetFloat(Material::kFillParameter, 0.5f); }},
      {"texture pixels", [&] { texture->SetPixel(3, 3, {0, 0, 0}); }},
      {"sprite replaced", [&] { sprite->sprite = SolidSprite({1, 1, 0}); }},
      {"node hidden", [&] { sprite->GetNode().SetActive(false); }},
      {"node shown", [&] { sprite->GetNode().SetActive(true); }},
      {"component disabled", [&] { other->SetEnabled(false); }},
      {"mask changed", [&] { mask->pieces[0][2] = {0, 0}; }},
      {"camera background", [&] { camera->backgroundColor = {0.2f, 0.2f, 0.2f, 1}; }},
      {"camera size", [&] { camera->orthographicSize = 4; }},
      {"camera moved", [&] { camera->GetNode().SetLocalPosition({1, 0, -10}); }},
      {"line moved", [&] { line->positions[1] = {2, 1, 0}; }},
      {"line colour", [&] { line->endColor = {0, 0, 1, 1}; }},
      {"image colour", [&] { image->color = {1, 0, 1, 0.5f}; }},
      {"rect moved", [&] { rect->anchoredPosition = {10, 20}; }},
      {"screen resized", [&] {
         std::string error;
         ASSERT_TRUE(RenderSystem::Current().SetScreenSize(300, 500, error)) << error;
       }},
      {"screen lost", [&] { backend->lost = true; }},
      {"content shaken", [&] { RenderSystem::Current().SetContentOffset({3, 0}); }},
  };
  // The changes pile up on one scene, so their order matters: the node must be hidden before it
  // can be shown, and the texture's pixels must change while the sprite still uses that texture.
  for (const auto& [what, change] : changes) {
    const int before = Presents();
    change();
    Frame();
    EXPECT_EQ(Presents(), before + 1) << what;
    Frame(3);
    // The first check wants exactly one new frame for the change, and this one wants none for the
    // three still frames after it.
    EXPECT_EQ(Presents(), before + 1) << what << ": drawn again though nothing changed since";
  }
  // A field set to the value it has changes nothing.
  image->color = {1, 0, 1, 0.5f};
  Frame();
  // One frame for each of the 23 changes and the very first one make 24.
  EXPECT_EQ(Presents(), static_cast<int>(changes.size()) + 1);
}

TEST_F(PresentOnChangeTest, ATweenIsPresentedEveryFrameItMovesAndNoLonger) {
  Frame();
  tween::Move(sprite->GetNode(), {1, 0, 0}, 0.5f);
  Frame(30);  // half a second at 60 frames a second
  // The first frame counts too, so this leaves room for one of the thirty steps to show no
  // movement.
  EXPECT_GE(Presents(), 30);
  const int moved = Presents();
  Frame(30);
  // Rounding may leave the tween's last step to the frame after the half second, so one more is
  // allowed.
  EXPECT_LE(Presents(), moved + 1);
}

// Kept apart from the fixture above, whose null screen has no pixels to compare.
class PresentedPixelsTest : public RenderTest {};

TEST_F(PresentedPixelsTest, TheScreenKeepsThePresentedFrameAndACaptureDrawsTheSamePixels) {
  auto& screen = UseOffscreen(60, 40);
  // Four units over 40 rows give 10 pixels per unit, with the origin at (30, 20).
  AddCamera(2).backgroundColor = {0, 0, 0, 1};
  auto& red = AddSprite("red", SolidSprite({1, 0, 0}, 100, 100));
  Frame();
  red.GetNode().SetLocalPosition({0.5f, 0, 0});
  Frame();
  Frame(5);  // not drawn again
  std::string error;
  Texture shown(0, 0), captured(0, 0);
  // Read before the capture, which draws again, so that these are the pixels of the last presented
  // frame.
  ASSERT_TRUE(screen.Backend().ReadPixels(shown, error)) << error;
  ASSERT_TRUE(screen.CaptureFrame(captured, error)) << error;
  // Two frames for the two states of the scene; neither the still frames nor the capture count.
  EXPECT_EQ(screen.PresentedFrames(), 2);
  EXPECT_EQ(shown.Pixels(), captured.Pixels());
  // The square covered columns 25 to 34 at first and 30 to 39 after the move, so column 36 is red
  // only in the second frame.
  EXPECT_EQ(captured.GetPixel(36, 20), (Color{1, 0, 0, 1}));  // moved right by 5 pixels
}

}  // namespace
