/*
 * Exercises loading through ResMgr from a throwaway asset tree and, in one test, from the shipped
 * content. The LoadModes fixture writes source assets, packs them into bundles and copies those
 * into a data folder, so that the same requests can be put to the packaged resources, the packed
 * bundles and the downloaded ones, and the answers compared. The load mode is set after an engine
 * is up, and a new engine is started for each mode tried. Failures are judged by an empty result
 * together with the lines a LogCapture picked up. The ResMgrComponent tests cover the other way
 * in, where a manager placed in a scene picks the mode.
 */
#include "engine/audio/AudioClipKind.h"
#include "engine/boot/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/render/ImageCodec.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/resources/TextAsset.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "packages/resframe/PathHelper.h"
#include "packages/resframe/ResFrameComponents.h"
#include "packages/resframe/ResMgr.h"
#include "tests/support/TempDir.h"
#include "tools/pack/AssetPacker.h"

#include <gtest/gtest.h>

#include <fstream>

using MarlResFrame::PathHelper;
using MarlResFrame::Mgr::LoadType;
using MarlResFrame::Mgr::ResMgr;
using engine::resources::SpriteAtlas;
using engine::resources::TextAsset;
namespace fs = std::filesystem;

namespace {

// What one load mode served for the same requests.
struct Served {
  // A request that gives nothing leaves its field as constructed, so an empty string, no pixels or
  // a zero-width frame stands for a failed load. The values are copies, which lets them outlive
  // the engine that served them.
  std::string view, text;
  std::vector<std::uint8_t> pixels;
  engine::render::PixelRect frame;
};

// SetUp leaves an engine running in Resources mode. A test that depends on a particular mode calls
// Start itself, which replaces that engine.
class LoadModes : public ::testing::Test {
 protected:
  // Declaration order matters here: both paths are built from tmp, and members are destroyed in
  // reverse, so the engine goes before the folder its files lie in.
  testsupport::TempDir tmp;
  fs::path assets = tmp.Path() / "assets", data = tmp.Path() / "data";
  std::unique_ptr<engine::Engine> engine;

  void SetUp() override {
    Put("resources/UI/UITest.json", R"({"name": "UITest", "children": [{"name": "Root"}]})");
    // The explicit length of 16 keeps the zero byte and what follows it. Built from the bare
    // literal, the string would end after "[scrambled", at 10 bytes, and a loader that cuts text
    // at a zero byte would go unnoticed.
    Put("resources/Table/TBL_Test.txt", std::string("[scrambled\0text]", 16));
    Picture("resources/ExchangeImg/Pic.png", 3, 2);
    Picture("resources/Atlas/Goods.png", 8, 8);
    // Card1 sits off the origin on both axes, so a mistake in either coordinate shows up in the
    // frame that is served. Cs1 at 0, 0 could not reveal a flipped or dropped offset as plainly.
    Put("resources/Atlas/Goods.atlas.json", R"([{"name": "Cs1", "rect": [0, 0, 4, 4]}, {"name": "Card1", "rect": [4, 4, 4, 4]}])");
    // The build's bundles, and the same files as the content update leaves them in the data folder.
    Start(LoadType::Resources);
    pack::AssetPacker::Result result;
    pack::AssetPacker::WriteBundles(assets, result);
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
    // half-packed set of bundles.
    ASSERT_EQ(result.written.size(), 5u) << "four bundles and their version list";
    for (const std::string group : {"UI", "Table", "ExchangeImg", "Atlas"}) {
      fs::create_directories(data / "Res");
      fs::copy_file(PathHelper::InternalBundle(group), data / "Res" / PathHelper::ABName(group));
    }
  }

  // The path is relative to the asset root and missing folders are made on the way. The stream is
  // a temporary, closed at the end of its statement, so the bytes are on file before the next
  // call; binary mode keeps them unchanged.
  void Put(const std::string& path, const std::string& bytes) {
    fs::create_directories((assets / path).parent_path());
    std::ofstream(assets / path, std::ios::binary) << bytes;
  }
  // Red follows x and green follows y, in steps of 1/8, so no two pixels of a picture up to 8 by 8
  // are alike and a flipped or shifted copy differs. The ASSERT leaves only this helper: the
  // caller carries on after a failed save, with the failure recorded.
  void Picture(const std::string& path, int w, int h) {
    engine::render::Texture t(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) t.SetPixel(x, y, {x / 8.f, y / 8.f, 0.5f, 1});
    fs::create_directories((assets / path).parent_path());
    std::string error;
    ASSERT_TRUE(engine::render::SavePng(t, assets / path, error)) << error;
  }
  void Start(LoadType mode) {
    // The old engine has to go first. Assigning the new one straight away would construct it while
    // the old one was still alive, as make_unique runs before the assignment releases anything.
    engine.reset();
    engine::EngineOptions options{{}, assets};
    options.app.dataDir = data;
    engine = std::make_unique<engine::Engine>(std::move(options));
    ResMgr::SetLoadType(mode);
  }
  // Asks for one asset of each kind: a template, a text, a lone picture and a frame cut from an
  // atlas. Each result is tested before use, so the same call also serves modes that give nothing.
  Served Serve() {
    Served s;
    if (auto view = ResMgr::LoadAb<engine::Template>(MarlResFrame::Mgr::ABType::UI, "UITest")) s.view = view->Json().dump();
    if (auto text = ResMgr::LoadAb<TextAsset>("Table", "TBL_Test")) s.text = text->text;
    if (auto picture = ResMgr::LoadAb_Sprite("ExchangeImg", "Pic")) s.pixels = picture->texture->Pixels();
    if (auto sprite = ResMgr::LoadSpriteWithAtlas("Atlas", "Goods", "Card1")) s.frame = sprite->rect;
    return s;
  }
};

TEST_F(LoadModes, EveryModeServesTheSameTemplateTablePictureAndAtlasFrame) {
  std::vector<Served> served;
  for (LoadType mode : {LoadType::Resources, LoadType::StreamingAssets, LoadType::WebAB}) {
    Start(mode);
    engine::LogCapture log;
    served.push_back(Serve());
    EXPECT_EQ(log.ErrorCount(), 0) << ToString(mode);
  }
  // The keys come out as children, then name, although the file has them the other way round:
  // nlohmann::json keeps object keys sorted. The comparison is therefore on content, not on the
  // file's layout.
  EXPECT_EQ(served[0].view, R"({"children":[{"name":"Root"}],"name":"UITest"})");
  EXPECT_EQ(served[0].text, std::string("[scrambled\0text]", 16));
  EXPECT_EQ(served[0].pixels.size(), 3u * 2u * 4u);
  // The atlas file's y is counted from the opposite edge to the served frame's. Card1 has y 4 and
  // height 4 in a picture 8 high, which gives 8 - 4 - 4 = 0, while its x stays 4.
  EXPECT_EQ(served[0].frame, (engine::render::PixelRect{4, 0, 4, 4}));
  for (std::size_t i = 1; i < served.size(); ++i) {
    EXPECT_EQ(served[i].view, served[0].view) << i;
    EXPECT_EQ(served[i].text, served[0].text) << i;
    EXPECT_EQ(served[i].pixels, served[0].pixels) << i;
    EXPECT_EQ(served[i].frame, served[0].frame) << i;
  }
}

// The quiet matters as much as the empty result: even a plain log line would fail this test, not
// just an error.
TEST_F(LoadModes, EditorResServesNothingAndSaysNothing) {
  Start(LoadType::Editor_Res);
  engine::LogCapture log;
  const Served s = Serve();
  EXPECT_TRUE(s.view.empty() && s.text.empty() && s.pixels.empty());
  EXPECT_EQ(s.frame.width, 0.f);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(LoadModes, AMissingAssetOrBundleLogsTheResourceTextsAndGivesNothing) {
  Start(LoadType::Resources);
  {
    engine::LogCapture log;
    EXPECT_FALSE(ResMgr::LoadAb<engine::Template>("UI", "Nope"));
    EXPECT_TRUE(log.Contains("内部资源为空！ UI/Nope", engine::LogLevel::Error));
  }
  Start(LoadType::StreamingAssets);
  {
    engine::LogCapture log;
    // No Audio group was packed by the fixture, so here the whole bundle is absent, unlike the
    // missing asset inside a group above.
    EXPECT_FALSE(ResMgr::LoadAb<TextAsset>("Audio", "Music"));
    EXPECT_TRUE(log.Contains("外部资源为空！ " + PathHelper::InternalBundle("Audio").string(), engine::LogLevel::Error));
    // The packed bundle's file name is in lower case, while the downloaded one below keeps the
    // group's own spelling. On a case-sensitive file system the two are not interchangeable.
    EXPECT_EQ(PathHelper::InternalBundle("Audio").filename(), "audio");
  }
  Start(LoadType::WebAB);
  {
    engine::LogCapture log;
    EXPECT_FALSE(ResMgr::LoadAb<TextAsset>("Audio", "Music"));
    EXPECT_TRUE(log.Contains("外部资源为空！ " + (data / "Res" / "Audio").string(), engine::LogLevel::Error));
    EXPECT_EQ(log.ErrorCount(), 1);
  }
  {
    // A bundle that lacks the asset: nothing, and no line.
    engine::LogCapture log;
    EXPECT_FALSE(ResMgr::LoadAb<engine::Template>("UI", "Nope"));
    EXPECT_TRUE(log.Lines().empty());
  }
}

TEST_F(LoadModes, AnOpenedBundleIsPooledAndAnAtlasIsLoadedOnce) {
  Start(LoadType::StreamingAssets);
  ASSERT_TRUE(ResMgr::LoadAb<engine::Template>("UI", "UITest"));
  ASSERT_TRUE(ResMgr::LoadSpriteWithAtlas("Atlas", "Goods", "Cs1"));
  // With both files gone, the loads below can only succeed from what the first two loads left in
  // memory. Card1 was not asked for before, so it shows that the whole atlas is kept and not just
  // the frame Cs1.
  fs::remove(PathHelper::InternalBundle("UI"));
  fs::remove(PathHelper::InternalBundle("Atlas"));
  engine::LogCapture log;
  EXPECT_TRUE(ResMgr::LoadAb<engine::Template>("UI", "UITest")) << "served from the pooled bundle";
  EXPECT_TRUE(ResMgr::LoadSpriteWithAtlas("Atlas", "Goods", "Card1")) << "the atlas is kept";
  // An unknown frame in a loaded atlas gives nothing and, by the count below, logs no error.
  EXPECT_FALSE(ResMgr::LoadSpriteWithAtlas("Atlas", "Goods", "NoSuchFrame"));
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(LoadModes, DamagedDownloadedBundlesLoadNothingAndNameTheirFile) {
  std::ifstream in(data / "Res" / "Table", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  // Two ways a download goes wrong: a file cut off halfway, which still begins like a real bundle,
  // and a web error page saved under the bundle's name.
  for (const std::string& damaged : {bytes.substr(0, bytes.size() / 2), std::string("<html>404</html>")}) {
    std::ofstream(data / "Res" / "Table", std::ios::binary | std::ios::trunc) << damaged;
    // Started after the file is damaged, so the new engine meets the damage on its first load of
    // Table.
    Start(LoadType::WebAB);
    engine::LogCapture log;
    EXPECT_FALSE(ResMgr::LoadAb<TextAsset>("Table", "TBL_Test"));
    EXPECT_TRUE(log.Contains("bundle " + (data / "Res" / "Table").string() + " cannot be used", engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("外部资源为空！ " + (data / "Res" / "Table").string(), engine::LogLevel::Error));
    EXPECT_TRUE(ResMgr::LoadAb<engine::Template>("UI", "UITest")) << "other groups still load";
  }
}

// A folder in place of a bundle file was once taken for a file of 2^63-1 bytes and allocated: the
// release build logged a bare "std::bad_alloc". Nothing but a regular file is read, in any mode.
TEST_F(LoadModes, AFolderInPlaceOfABundleIsRefusedNamingItInEveryMode) {
  for (LoadType mode : {LoadType::StreamingAssets, LoadType::WebAB}) {
    Start(mode);
    // The two modes read different files, so each pass spoils its own bundle and the first pass
    // has no bearing on the second. The path is asked for after Start, with that pass's engine
    // running.
    const fs::path file = mode == LoadType::StreamingAssets ? PathHelper::InternalBundle("Table")
                                                            : PathHelper::ExternalBundle("Table");
    fs::remove(file);
    fs::create_directory(file);
    engine::LogCapture log;
    EXPECT_FALSE(ResMgr::LoadAb<TextAsset>("Table", "TBL_Test")) << ToString(mode);
    EXPECT_TRUE(log.Contains("外部资源为空！ " + file.string(), engine::LogLevel::Error)) << ToString(mode);
    if (mode == LoadType::StreamingAssets) {
      EXPECT_TRUE(log.Contains("bundle " + file.string() + " cannot be used: the file is a folder, not a file",
                               engine::LogLevel::Error));
    }
    EXPECT_TRUE(ResMgr::LoadAb<engine::Template>("UI", "UITest")) << "other groups still load";
  }
}

// A name from a table ("../x", as an audio clip's name could be) never leaves its group's folder,
// in the packaged resources as in the bundles.
TEST_F(LoadModes, ANameThatClimbsOutOfItsGroupServesNothingInAnyMode) {
  // Both files really exist where the names lead: from resources/Table, "../Outside" reaches
  // resources/Outside.txt and "../../Secret" reaches Secret.txt in the asset root. An empty result
  // thus cannot be put down to a missing file. The bundles were packed before these were written
  // and do not hold them.
  Put("resources/Outside.txt", "outside the group");
  Put("Secret.txt", "outside the resources");
  for (LoadType mode : {LoadType::Resources, LoadType::StreamingAssets, LoadType::WebAB}) {
    Start(mode);
    for (const char* name : {"../Outside", "../../Secret"}) {
      engine::LogCapture log;
      EXPECT_FALSE(ResMgr::LoadAb<TextAsset>("Table", name)) << ToString(mode) << " " << name;
      if (mode == LoadType::Resources) {
        EXPECT_TRUE(log.Contains("climbs out of its folder", engine::LogLevel::Error)) << name;
      }
    }
  }
}

class ResMgrComponent : public ::testing::Test {
 protected:
  engine::Engine engine;
  void SetUp() override { MarlResFrame::RegisterResFrameComponents(engine.Components()); }
  // Loads a scene with one root that carries a ResMgr, then runs a frame before the caller looks.
  // The loadType is passed as JSON so that a test can give a name or a number. The extra braces
  // around the root and the component make one-element arrays of objects.
  void Scene(const std::string& name, const nlohmann::json& loadType) {
    engine.Scenes().AddScene(name, {{"roots", {{{"name", "ResMgr"}, {"components", {{{"type", "ResMgr"}, {"loadType", loadType}}}}}}}});
    engine.Scenes().LoadScene(name);
    engine.Frame();
  }
  // Counts over the whole graph, so a manager carried over from an earlier scene is found as well
  // as one the current scene brought.
  std::size_t Managers() {
    std::size_t n = 0;
    for (engine::Node* root : engine.Graph().Roots()) n += root->GetComponentsInChildren<ResMgr>().size();
    return n;
  }
};

TEST_F(ResMgrComponent, TheFirstManagerSetsTheModeAndKeepsItAcrossScenes) {
  EXPECT_FALSE(ResMgr::IsInit());
  EXPECT_EQ(ResMgr::GetLoadType(), LoadType::Resources);
  Scene("Load", "StreamingAssets");
  EXPECT_TRUE(ResMgr::IsInit());
  EXPECT_EQ(ResMgr::GetLoadType(), LoadType::StreamingAssets);
  Scene("Other", 2);
  engine.Frame();
  EXPECT_EQ(ResMgr::GetLoadType(), LoadType::StreamingAssets) << "a second manager changes nothing";
  EXPECT_EQ(Managers(), 1u);
}

TEST_F(ResMgrComponent, TheLoadModeSettingOverridesTheScenesChoice) {
  // The setting has to be in place before the scene loads, since that is when the manager makes
  // its choice.
  engine.GetApp().GetSettings().Set(ResMgr::kLoadModeSetting, "WebAB");
  Scene("Load", "Resources");
  EXPECT_EQ(ResMgr::GetLoadType(), LoadType::WebAB);
}

TEST_F(ResMgrComponent, ABadChoiceIsLoggedAndTheDefaultsStay) {
  engine::LogCapture log;
  // Both sources are bad at once, and each must be named in the log: the setting by its value, the
  // scene's by its key.
  engine.GetApp().GetSettings().Set(ResMgr::kLoadModeSetting, "Cloud");
  Scene("Load", "Somewhere");
  EXPECT_EQ(ResMgr::GetLoadType(), LoadType::Resources);
  EXPECT_TRUE(log.Contains("loadType", engine::LogLevel::Error));
  EXPECT_TRUE(log.Contains("Cloud", engine::LogLevel::Error));
}

TEST(ShippedContent, EveryModeServesTheSameTablesPicturesAndAtlas) {
  testsupport::TempDir tmp;
  const fs::path shipped = engine::Assets::DefaultRoot();
  std::vector<std::tuple<std::string, std::vector<std::uint8_t>, float>> served;
  for (LoadType mode : {LoadType::Resources, LoadType::StreamingAssets, LoadType::WebAB}) {
    engine::EngineOptions options{{}, shipped};
    options.app.dataDir = tmp.Path();
    // Lives for one pass only. The variable hides the namespace of the same name, but a name
    // before :: is looked up only among scopes, so engine::audio::AudioClip below still resolves.
    engine::Engine engine(std::move(options));
    if (mode == LoadType::WebAB) {
      // Stands in for the content update by copying the packed bundles to where WebAB looks. UI is
      // left out because this test asks for no view.
      for (const std::string group : {"Table", "ExchangeImg", "Atlas", "Audio"})
        fs::copy_file(PathHelper::InternalBundle(group), PathHelper::ExternalBundle(group), fs::copy_options::overwrite_existing);
    }
    ResMgr::SetLoadType(mode);
    auto server = ResMgr::LoadAb<TextAsset>("Table", "TBL_Server");
    auto click = ResMgr::LoadAb<engine::audio::AudioClip>("Audio", "Click");
    ASSERT_TRUE(click) << ToString(mode);
    EXPECT_GT(click->Length(), 0.01);
    EXPECT_EQ(click->Name(), "Click");
    auto icon = ResMgr::LoadAb_Sprite("ExchangeImg", "CsIcon");
    auto frame = ResMgr::LoadSpriteWithAtlas("Atlas", "Goods", "Cs1");
    ASSERT_TRUE(server && icon && frame) << ToString(mode);
    EXPECT_TRUE(ResMgr::LoadSpriteWithAtlas("Atlas", "Goods", "Cs2") && ResMgr::LoadSpriteWithAtlas("Atlas", "Goods", "Card1"));
    served.emplace_back(server->text, icon->texture->Pixels(), frame->rect.width);
  }
  EXPECT_EQ(served[1], served[0]);
  EXPECT_EQ(served[2], served[0]);
}

}  // namespace
