/*
 * Checks how LoadResource turns a name without an extension into an asset of the requested type.
 * The fixture writes files to a temporary folder that ResourceFolder reads, and the type argument
 * decides which files count. Damaged files and unusable atlas frames give nothing and leave a line
 * in the captured log, while a file of the wrong kind is mostly passed over in silence.
 */
#include "engine/core/App.h"
#include "engine/core/LogCapture.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture.h"
#include "engine/resources/ResourceFolder.h"
#include "engine/resources/ResourceKind.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/resources/TextAsset.h"
#include "engine/scene/Template.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace engine::resources;
using engine::render::Texture;

namespace {

class ResourceKindTest : public ::testing::Test {
 protected:
  engine::App app;
  testsupport::TempDir tmp;
  engine::LogCapture log;
  // Declared after `tmp`, since members are built in order and this one needs its path.
  ResourceFolder folder{tmp.Path()};

  void Put(const std::string& name, const std::string& bytes) {
    // An output stream does not create folders, so those in a name such as "Table/TBL_A.txt" are
    // made first.
    std::filesystem::create_directories((tmp.Path() / name).parent_path());
    std::ofstream(tmp.Path() / name, std::ios::binary) << bytes;
  }
  void PutPicture(const std::string& name, int w, int h) {
    Texture t(w, h);
    t.Fill({0.2f, 0.4f, 0.6f, 1});
    // One red pixel in the corner stands out from the fill, so a test can tell that the picture
    // was really read back.
    t.SetPixel(0, 0, {1, 0, 0, 1});
    std::filesystem::create_directories((tmp.Path() / name).parent_path());
    std::string error;
    ASSERT_TRUE(engine::render::SavePng(t, tmp.Path() / name, error)) << error;
  }
};

TEST_F(ResourceKindTest, EachKindReadsItsOwnFilesAndNoOther) {
  // The length of 3 keeps the zero byte in the middle, which has to survive loading as text.
  Put("Table/TBL_A.txt", std::string("x\0y", 3));
  Put("Table/Bin.bytes", "raw");
  Put("UI/UIGame.json", R"({"name": "UIGame", "children": [{"name": "Root"}]})");
  PutPicture("Img/Pic.png", 4, 3);

  auto text = LoadResource<TextAsset>(folder, "Table/TBL_A");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text, std::string("x\0y", 3));
  // The asset's name is the last part of the path, without folder or extension.
  EXPECT_EQ(text->name, "TBL_A");
  // Files ending in .bytes load as text assets too, just like .txt.
  EXPECT_EQ(LoadResource<TextAsset>(folder, "Table/Bin")->text, "raw");
  auto view = LoadResource<engine::Template>(folder, "UI/UIGame");
  ASSERT_TRUE(view);
  EXPECT_EQ(view->Name(), "UIGame");
  EXPECT_EQ(view->Json()["children"][0]["name"], "Root");
  auto picture = LoadResource<Texture>(folder, "Img/Pic");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), 4);
  EXPECT_EQ(picture->Height(), 3);
  EXPECT_EQ(picture->GetPixel(0, 0).r, 1.f);

  // An asset of another kind under the name counts as missing.
  EXPECT_FALSE(LoadResource<TextAsset>(folder, "UI/UIGame"));
  EXPECT_FALSE(LoadResource<Texture>(folder, "Table/TBL_A"));
  EXPECT_FALSE(LoadResource<engine::Template>(folder, "Img/Pic"));
  EXPECT_FALSE(LoadResource<SpriteAtlas>(folder, "Img/Pic"));
  EXPECT_EQ(log.ErrorCount(), 1) << "only the atlas without a frame list is worth a line";
}

TEST_F(ResourceKindTest, DamagedFilesAreLoggedByNameAndGiveNothing) {
  // The JSON stops after the colon, so the file is found but cannot be parsed.
  Put("UI/Broken.json", "{\"name\": ");
  Put("Img/Broken.png", "not a picture");
  EXPECT_FALSE(LoadResource<engine::Template>(folder, "UI/Broken"));
  EXPECT_FALSE(LoadResource<Texture>(folder, "Img/Broken"));
  EXPECT_TRUE(log.Contains("Broken.json"));
  EXPECT_TRUE(log.Contains("Broken.png"));
}

TEST_F(ResourceKindTest, AnAtlasCutsNamedFramesCountedFromTheTopLeft) {
  PutPicture("Atlas/Goods.png", 64, 32);
  // Only two of the four frames are usable: TooBig would reach x = 60 + 16 = 76 in a picture 64
  // wide, and the last one has no name.
  Put("Atlas/Goods.atlas.json", R"([
    {"name": "Cs1", "rect": [0, 0, 16, 8]},
    {"name": "Card1", "rect": [16, 8, 32, 24], "pivot": [0.5, 0]},
    {"name": "TooBig", "rect": [60, 0, 16, 8]},
    {"rect": [0, 0, 1, 1]}
  ])");
  auto atlas = LoadResource<SpriteAtlas>(folder, "Atlas/Goods");
  ASSERT_TRUE(atlas);
  EXPECT_EQ(atlas->Name(), "Goods");
  EXPECT_EQ(atlas->Count(), 2u);
  auto cs = atlas->GetSprite("Cs1");
  ASSERT_TRUE(cs);
  // The list counts y from the top and the sprite's rect from the bottom, so y becomes 32 - 0 - 8
  // = 24.
  EXPECT_EQ(cs->rect, (engine::render::PixelRect{0, 24, 16, 8}));
  // A frame without a pivot gets the centre.
  EXPECT_EQ(cs->pivot.x, 0.5f);
  EXPECT_EQ(cs->pivot.y, 0.5f);
  auto card = atlas->GetSprite("Card1");
  ASSERT_TRUE(card);
  // Here the flip gives 32 - 8 - 24 = 0, so the frame sits on the bottom edge.
  EXPECT_EQ(card->rect, (engine::render::PixelRect{16, 0, 32, 24}));
  EXPECT_EQ(card->pivot.y, 0.f);
  // Frames share the atlas texture and do not copy their pixels out of it.
  EXPECT_EQ(card->texture, atlas->Texture());
  EXPECT_FALSE(atlas->GetSprite("TooBig"));
  // One error for each of the two frames left out; the good frames load regardless.
  EXPECT_EQ(log.ErrorCount(), 2);
}

}  // namespace
