/*
 * Checks that JSON templates build drawing components with their fields filled in, and that a
 * missing picture gets a visible substitute. The template is parsed, added to the engine's library
 * and instantiated, and components are then found by node path and compared with the JSON. Sprites
 * are named in the JSON and resolved through the texture library, which hands out shared objects.
 * The log is captured after the engine starts and before the template is added, so errors from
 * loading count but those from start-up do not.
 */
#include "engine/boot/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureLibrary.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::render;
using nlohmann::json;

namespace {

TEST(RenderEditorData, TemplatesNameDrawingComponentsAndTheirFields) {
  Engine engine;
  LogCapture log;
  auto tpl = engine.Templates().Add("Bottle", json::parse(R"({
    "components": [{"type": "SpriteMask", "frontSortingOrder": 11, "backSortingOrder": 10,
                    "pieces": [[[-1, -1], [1, -1], [0, 1]]]}],
    "children": [
      {"name": "Glass", "components": [{"type": "SpriteRenderer", "sprite": "Bottle_Tube", "color": "#FF000080",
                                        "sortingOrder": 11}]},
      {"name": "Band", "components": [{"type": "SpriteRenderer", "sprite": "Band", "maskInteraction": "VisibleInsideMask",
                                       "material": {"shader": "Fill", "floats": {"_U": 0.25}}}]},
      {"name": "Cam", "components": [{"type": "Camera", "orthographicSize": 7.5}]},
      {"name": "Ui", "components": [{"type": "Canvas", "sortingOrder": 3}, {"type": "GraphicRaycaster"}],
       "children": [{"name": "Cover", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                                      "sizeDelta": [0, 0]},
                                                     {"type": "Image", "color": [0, 0, 0, 0.5], "tag": "cover"}]}]}]
  })"));
  Node& root = tpl->Instantiate();
  auto* mask = root.GetComponent<SpriteMask>();
  ASSERT_NE(mask, nullptr);
  EXPECT_EQ(mask->frontSortingOrder, 11);
  ASSERT_EQ(mask->pieces.size(), 1u);
  EXPECT_EQ(mask->pieces[0][2], (Vec2{0, 1}));

  auto* glass = root.Find("Glass")->GetComponent<SpriteRenderer>();
  // Stops here on a missing link, since the lines below follow these pointers.
  ASSERT_TRUE(glass && glass->sprite && glass->sprite->texture);
  EXPECT_GT(glass->sprite->texture->Width(), 2);  // the real picture, not the stand-in
  // Looking the name up again gives the same object, so nodes that name one picture share one
  // sprite.
  EXPECT_EQ(glass->sprite, engine.Textures().GetSprite("Bottle_Tube"));
  // The last two hex digits are the alpha: 80 is 128, so 128 / 255 or about 0.502.
  EXPECT_NEAR(glass->color.a, 128 / 255.f, 1e-6);

  auto* band = root.Find("Band")->GetComponent<SpriteRenderer>();
  EXPECT_EQ(band->sprite->pivot, (Vec2{0.5f, 0}));  // from the settings beside the picture
  EXPECT_FLOAT_EQ(band->sprite->pixelsPerUnit, 32);
  EXPECT_EQ(band->maskInteraction, MaskInteraction::VisibleInsideMask);
  // The shader name in the JSON makes the material a fill one, and the entries under "floats"
  // become its parameters.
  EXPECT_TRUE(band->GetMaterial().IsFill());
  EXPECT_FLOAT_EQ(band->GetMaterial().GetFloat("_U"), 0.25f);

  EXPECT_FLOAT_EQ(root.Find("Cam")->GetComponent<Camera>()->orthographicSize, 7.5f);
  EXPECT_EQ(root.Find("Ui")->GetComponent<ui::Canvas>()->sortingOrder, 3);
  // Find takes a slash-separated path to reach a grandchild.
  auto* cover = root.Find("Ui/Cover")->GetComponent<ui::Image>();
  EXPECT_EQ(cover->tag, "cover");
  EXPECT_EQ(root.Find("Ui/Cover")->GetComponent<ui::RectTransform>()->anchorMax, (Vec2{1, 1}));
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST(RenderEditorData, MissingPictureIsLoggedOnceAndDrawnMagenta) {
  Engine engine;
  LogCapture log;
  auto first = engine.Textures().GetSprite("NoSuchPicture");
  auto again = engine.Textures().GetSprite("NoSuchPicture");
  // The substitute is kept under the missing name, so the second request neither builds another
  // nor logs again.
  EXPECT_EQ(first, again);
  EXPECT_EQ(log.ErrorCount(), 1);
  // Callers get a drawable sprite rather than null.
  EXPECT_EQ(first->texture->GetPixel(0, 0), (Color{1, 0, 1, 1}));
}

}  // namespace
