/*
 * Checks how pictures are decoded ahead on a worker thread, handed to the texture library and
 * dropped again when nothing uses them. The fixture writes two good pictures and a damaged one
 * into a temporary folder. Names queued in the prefetch become decoded pictures that wait there
 * until a lookup takes them out. Two tests start a whole engine instead and step its loop by fixed
 * frames, so that the moment of a release does not depend on the machine's speed.
 */
#include "engine/boot/Engine.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/PicturePrefetch.h"
#include "engine/render/TextureLibrary.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

using namespace engine::render;
using nlohmann::json;

namespace {

class TextureLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // UI/Icon.png is written into this folder, so it has to exist first.
    std::filesystem::create_directories(dir.Path() / "UI");
    Write("Plain", {1, 0, 0, 1}, 3, 2);
    Write("UI/Icon", {0, 0.5f, 1, 0.5f}, 2, 5);
    std::ofstream(dir.Path() / "Broken.png") << "not a picture";
  }
  void Write(const std::string& name, engine::Color color, int width, int height) {
    Texture texture(width, height);
    texture.Fill(color);
    std::string error;
    ASSERT_TRUE(SavePng(texture, dir.Path() / (name + ".png"), error)) << error;
  }
  // The worker's pace is its own: wait (boundedly) until `count` pictures are decoded.
  static void WaitFor(PicturePrefetch& prefetch, std::size_t count) {
    // Gives up after 1000 waits of 10 ms, about ten seconds, so a stuck worker fails the test
    // instead of hanging it. More pictures than expected fail it as well.
    for (int i = 0; i < 1000 && prefetch.Waiting() < count; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(prefetch.Waiting(), count);
  }
  static std::vector<std::uint8_t> Decoded(const std::filesystem::path& file) {
    Image image;
    std::string error;
    EXPECT_TRUE(ReadImageFile(file, image, error)) << error;
    return image.rgba;
  }

  testsupport::TempDir dir;
  const json view = json::parse(R"({"name": "Root", "components": [{"type": "Image", "sprite": "Plain"}],
    "children": [{"name": "Icon", "components": [{"type": "Image", "sprite": "UI/Icon"}]},
                 {"name": "Label", "components": [{"type": "Text", "text": "Plain"}]},
                 {"name": "Bad", "components": [{"type": "Image", "sprite": "Broken"}]}]})");
};

TEST_F(TextureLibraryTest, PicturesNamedInEditorDataAreDecodedOnceAndTakenOnce) {
  // Every string value counts as a possible name, whatever its key, and repeated ones come once:
  // "Image" stands in the view three times. Sorted so that the check does not depend on their
  // order.
  std::vector<std::string> names = PicturePrefetch::NamesIn(view);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names,
            (std::vector<std::string>{"Bad", "Broken", "Icon", "Image", "Label", "Plain", "Root", "Text", "UI/Icon"}));
  PicturePrefetch prefetch(dir.Path());
  for (const std::string& name : PicturePrefetch::NamesIn(view)) prefetch.Add(name);
  // Asking again for a queued or decoded name must not add a second picture, or the count would
  // pass 2.
  prefetch.Add("Plain");
  // Node names, texts and a damaged file decode to nothing; the two pictures wait.
  WaitFor(prefetch, 2);

  auto plain = prefetch.Take("Plain");
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->width, 3);
  EXPECT_EQ(plain->height, 2);
  EXPECT_EQ(plain->rgba, Decoded(dir.Path() / "Plain.png"));
  EXPECT_FALSE(prefetch.Take("Plain")) << "taken once";
  EXPECT_FALSE(prefetch.Take("Broken"));
  EXPECT_FALSE(prefetch.Take("Never asked for"));
  EXPECT_EQ(prefetch.Waiting(), 1u);
}

TEST_F(TextureLibraryTest, TheLibraryTakesWhatWasDecodedAheadAndQueuesNothingItHolds) {
  // The library takes ownership below, so the reference is good only while the library lives.
  auto started = std::make_unique<PicturePrefetch>(dir.Path());
  PicturePrefetch& prefetch = *started;
  TextureLibrary library(dir.Path(), std::move(started));
  // Loaded and held before the prefetch is asked, which is why only one picture gets queued and
  // decoded.
  const TexturePtr held = library.GetTexture("Plain");

  library.PrefetchNamedIn(view);
  WaitFor(prefetch, 1);  // UI/Icon; Plain is held already
  const TexturePtr icon = library.GetTexture("UI/Icon");
  // The lookup took the waiting picture out of the prefetch.
  EXPECT_EQ(prefetch.Waiting(), 0u);
  EXPECT_EQ(icon->Width(), 2);
  EXPECT_EQ(icon->Pixels(), Decoded(dir.Path() / "UI/Icon.png"));
  EXPECT_EQ(library.GetTexture("Broken")->Name(), "Broken") << "still the magenta stand-in";
  EXPECT_EQ(library.GetTexture("Broken")->Width(), 2);
}

TEST_F(TextureLibraryTest, PicturesNobodyHoldsAreDroppedAndLoadAgain) {
  TextureLibrary library(dir.Path());
  const TexturePtr held = library.GetTexture("Plain");
  // The returned pointers last only to the end of these statements, so afterwards nothing outside
  // the library holds the icon.
  std::weak_ptr<const Texture> dropped = library.GetTexture("UI/Icon");
  std::weak_ptr<const Sprite> droppedSprite = library.GetSprite("UI/Icon");
  // The icon's texture and the sprite made from it count as one.
  EXPECT_EQ(library.ReleaseUnused(), 1u);
  EXPECT_TRUE(dropped.expired());
  EXPECT_TRUE(droppedSprite.expired());
  EXPECT_EQ(library.GetTexture("Plain"), held);
  EXPECT_EQ(library.GetTexture("UI/Icon")->Pixels(), Decoded(dir.Path() / "UI/Icon.png"));
}

TEST(TextureLibraryFrames, TheEnginesLibraryReleasesEveryFiveSeconds) {
  engine::Engine engine;
  std::weak_ptr<const Texture> band = engine.Textures().GetTexture("Band");
  // Five seconds are 300 frames, so this stops one frame short of the release.
  engine.GetApp().Loop().RunFixed(299, 1.0 / 60);
  EXPECT_FALSE(band.expired()) << "held until the next release";
  engine.GetApp().Loop().RunFixed(1, 1.0 / 60);
  EXPECT_TRUE(band.expired());
}

// A level's background goes before the next level's scene decodes its own, not five seconds on.
TEST(TextureLibraryFrames, WhatOnlyTheLastSceneHeldGoesBeforeTheNextIsBuilt) {
  engine::Engine engine;
  auto& scenes = engine::SceneManager::Current();
  scenes.AddScene("Old", json::parse(R"({"roots": [{"name": "Bg", "components": [{"type": "SpriteRenderer", "sprite": "Bg_Night"}]}]})"));
  scenes.AddScene("New", json::parse(R"({"roots": [{"name": "Band", "components": [{"type": "SpriteRenderer", "sprite": "Band"}]}]})"));
  scenes.LoadScene("Old");
  engine.GetApp().Loop().RunFixed(1, 1.0 / 60);
  // A weak pointer, so that the test itself does not keep the background alive.
  std::weak_ptr<const Texture> old = engine.Textures().GetTexture("Bg_Night");
  scenes.LoadScene("New");
  // Only the second frame, far from the timed release at 300, so it must be the change of scene
  // that lets the picture go.
  engine.GetApp().Loop().RunFixed(1, 1.0 / 60);
  EXPECT_TRUE(old.expired());
}

TEST_F(TextureLibraryTest, StopsWithWorkStillQueued) {
  auto prefetch = std::make_unique<PicturePrefetch>(dir.Path());
  for (int i = 0; i < 200; ++i) prefetch->Add(i % 2 ? "Plain" : "Missing" + std::to_string(i));
  // Destroying the prefetch must stop its worker without a hang or a crash, however many of the
  // 200 names are left. There is nothing else to check.
  prefetch.reset();
}

}  // namespace
