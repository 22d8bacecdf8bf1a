/*
 * Tries the layer checker on small source trees written to a temporary folder, all judged by the
 * one rule text in kRules. The tests that expect faults start from a tree that breaks nothing and
 * add files to it, so a reported fault must come from the added files. The last two tests parse
 * rules and question them directly, with no files on disk. The expected counts hang on the exact
 * text of the sound tree, so a change there has to be carried into them.
 */
#include "tools/layers/LayerCheck.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using layers::LayerRules;

// The project's own shape: engine at the bottom, app and tools on top of the game.
constexpr const char* kRules = R"(# as CMake writes them
headers SDL* sqlite3* curl zip.h
layer engine
platform engine
layer packages engine
layer game packages
layer app game
layer tools game
)";

class LayerCheckTest : public ::testing::Test {
 protected:
  testsupport::TempDir tmp;

  // Missing folders are made on the way, and an existing file is overwritten, so writing the same
  // tree again leaves it as it was.
  void File(const std::string& path, const std::string& text) {
    fs::create_directories((tmp.Path() / path).parent_path());
    std::ofstream(tmp.Path() / path) << text;
  }
  std::vector<std::string> Faults() {
    std::string error;
    auto rules = LayerRules::Parse(kRules, error);
    EXPECT_TRUE(rules) << error;
    return layers::CheckLayers(tmp.Path(), *rules).faults;
  }
  // A small tree that keeps every rule.
  void SoundTree() {
    File("engine/core/App.h", "#pragma once\n#include <vector>\n");
    File("engine/render/Sdl.cpp", "#include \"engine/core/App.h\"\n#include <SDL.h>\n#include <sqlite3.h>\n");
    File("packages/common/util/Utils.h", "#include \"engine/core/App.h\"\n#include <fmt/format.h>\n");
    File("game/water/Board.cpp", "#include \"packages/common/util/Utils.h\"\n#include \"engine/core/App.h\"\n");
    // An include with spaces before and after the # still has to count, or the total of 12 falls
    // short.
    File("app/main.cpp", "#include \"Options.h\"\n  #  include \"game/water/Board.cpp\"\n");
    File("app/Options.h", "#pragma once\n");
    File("tools/art/Canvas.cpp", "#include \"Canvas.h\"\n#include <engine/core/App.h>\n");
    File("tools/art/Canvas.h", "#pragma once\n");
    // If tests/ were read, this file would break the platform rule and raise the counts to 9 files
    // and 14 includes.
    File("tests/support/TempDir.h", "#include <sqlite3.h>\n#include \"game/water/Board.cpp\"\n");
  }
};

TEST_F(LayerCheckTest, ASoundTreeBreaksNoRule) {
  SoundTree();
  std::string error;
  auto rules = LayerRules::Parse(kRules, error);
  ASSERT_TRUE(rules) << error;
  const layers::CheckResult result = layers::CheckLayers(tmp.Path(), *rules);
  EXPECT_EQ(result.faults, std::vector<std::string>{});
  EXPECT_EQ(result.files, 8u);  // tests/ is no layer and is not read
  // System headers count as well: App.h 1, Sdl.cpp 3, Utils.h 2, Board.cpp 2, main.cpp 2 and
  // Canvas.cpp 2 make 12.
  EXPECT_EQ(result.includes, 12u);
}

TEST_F(LayerCheckTest, EachWrongIncludeIsOneLineNamingTheFileAndTheRule) {
  struct Case {
    const char* file;
    const char* text;
    const char* fault;
  };
  const std::vector<Case> cases = {
      {"game/water/Save.cpp", "#include <sqlite3.h>\n",
       "game/water/Save.cpp:1: <sqlite3.h> is a platform header (sqlite3*): only engine may include platform headers"},
      {"packages/net/Web.h", "#pragma once\n#include <curl/curl.h>\n",
       "packages/net/Web.h:2: <curl/curl.h> is a platform header (curl): only engine may include"},
      {"app/Window.cpp", "#include <SDL2/SDL.h>\n", "app/Window.cpp:1: <SDL2/SDL.h> is a platform header (SDL*)"},
      {"engine/boot/Engine.cpp", "#include \"game/water/Board.cpp\"\n",
       "engine/boot/Engine.cpp:1: \"game/water/Board.cpp\" is in the game layer, which the engine layer may not "
       "include (it may include no other layer)"},
      {"engine/boot/Up.cpp", "#include \"../../packages/common/util/Utils.h\"\n",
       "engine/boot/Up.cpp:1: \"../../packages/common/util/Utils.h\" is in the packages layer, which the engine layer"},
      {"packages/common/Glue.cpp", "#include <game/water/Board.cpp>\n",
       "packages/common/Glue.cpp:1: <game/water/Board.cpp> is in the game layer, which the packages layer may not "
       "include (it may include engine)"},
      {"tools/levels/Run.cpp", "#include \"app/Options.h\"\n",
       "tools/levels/Run.cpp:1: \"app/Options.h\" is in the app layer, which the tools layer may not include (it "
       "may include engine, game, packages)"},
      {"engine/core/Test.cpp", "#include \"tests/support/TempDir.h\"\n",
       "engine/core/Test.cpp:1: \"tests/support/TempDir.h\" is in tests/, which is no layer"},
  };
  for (const Case& c : cases) {
    SoundTree();
    File(c.file, c.text);
    const std::vector<std::string> faults = Faults();
    // Exactly one fault, so the rest of the tree must stay silent; the ASSERT also guards
    // faults[0] below.
    ASSERT_EQ(faults.size(), 1u) << c.file;
    // rfind from position 0 is a prefix test, so a case may give just the start of its message.
    EXPECT_EQ(faults[0].rfind(c.fault, 0), 0u) << faults[0];
    // Without this the file would still be there in the next round and its fault would be counted
    // again.
    fs::remove(tmp.Path() / c.file);
  }
}

TEST_F(LayerCheckTest, FoldersThatIncludeOneAnotherInACircleAreNamedWithEveryIncludeOfTheCircle) {
  SoundTree();
  File("engine/boot/Engine.h", "#include \"engine/script/Runner.h\"\n");
  // The include of engine/core is no part of the cycle, since App.h includes nothing back; the
  // second include closes it, hence Runner.h:2 in the message.
  File("engine/script/Runner.h", "#include \"engine/core/App.h\"\n#include \"engine/boot/Engine.h\"\n");
  File("game/mgr/Setup.cpp", "#include \"game/water/Board.cpp\"\n");
  File("game/water/Prefs.cpp", "#include \"game/ui/Hud.h\"\n");
  File("game/ui/Hud.h", "#include \"game/mgr/Setup.cpp\"\n");
  const std::vector<std::string> faults = Faults();
  // Every include added here stays inside its own layer, so the two faults are the two cycles, one
  // each.
  ASSERT_EQ(faults.size(), 2u);
  EXPECT_EQ(faults[0],
            "engine/script/Runner.h:2: \"engine/boot/Engine.h\" closes the folder cycle engine/boot -> engine/script "
            "-> engine/boot (engine/boot/Engine.h:1 includes \"engine/script/Runner.h\"; engine/script/Runner.h:2 "
            "includes \"engine/boot/Engine.h\"): folders include one another one way only; move what both need "
            "into a folder below them");
  EXPECT_NE(faults[1].find("closes the folder cycle game/mgr -> game/water -> game/ui -> game/mgr"), std::string::npos)
      << faults[1];
  EXPECT_NE(faults[1].find("game/ui/Hud.h:1 includes \"game/mgr/Setup.cpp\""), std::string::npos) << faults[1];
}

TEST(LayerRules, UsesAreTransitiveAndPatternsMatchNamesFoldersAndPrefixes) {
  std::string error;
  auto rules = LayerRules::Parse(kRules, error);
  ASSERT_TRUE(rules) << error;
  // tools names only game in its rule; engine is reached through game and packages.
  EXPECT_TRUE(rules->MayInclude("tools", "engine"));
  EXPECT_TRUE(rules->MayInclude("game", "game"));
  EXPECT_FALSE(rules->MayInclude("tools", "app"));
  EXPECT_FALSE(rules->MayInclude("engine", "packages"));
  // SDL* matches by prefix, curl matches the folder of curl/curl.h, and zip.h matches that name
  // alone, so curlish.h and zip.hpp below are no platform headers.
  for (const char* header : {"SDL.h", "SDL_ttf.h", "SDL2/SDL.h", "sqlite3.h", "curl/curl.h", "zip.h"})
    EXPECT_TRUE(rules->PlatformPattern(header)) << header;
  for (const char* header : {"curlish.h", "zip.hpp", "fmt/format.h", "utf8.h", "nlohmann/json.hpp"})
    EXPECT_FALSE(rules->PlatformPattern(header)) << header;
}

TEST(LayerRules, AnUnknownLineOrAnUndeclaredLayerIsRefused) {
  std::string error;
  EXPECT_FALSE(LayerRules::Parse("layer game packages\n", error));
  EXPECT_NE(error.find("packages, which is not declared"), std::string::npos) << error;
  // The unknown word stands on the second line of the text, and lines are counted from 1.
  EXPECT_FALSE(LayerRules::Parse("layer engine\nlayers game engine\n", error));
  EXPECT_NE(error.find("line 2"), std::string::npos) << error;
}

}  // namespace
