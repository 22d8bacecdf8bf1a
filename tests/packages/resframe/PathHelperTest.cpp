/*
 * Checks where bundles, version lists and server addresses lie for a given assets and data folder,
 * and the text and folder helpers beside them. PathHelper's calls are static and name no engine,
 * so a layout test first calls Start, which builds the engine whose folders those calls then use.
 * The AddUp test works on plain maps and needs no Start, and the PathUtils tests work on strings
 * or a temporary folder.
 */
#include "engine/boot/Engine.h"
#include "packages/resframe/PathHelper.h"
#include "packages/resframe/PathUtils.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using MarlResFrame::PathHelper;
using MarlResFrame::PathUtils;
namespace fs = std::filesystem;

namespace {

class PathHelperTest : public ::testing::Test {
 protected:
  // Declared before the engine, so the engine is destroyed first and the folder outlives it.
  testsupport::TempDir tmp;
  std::unique_ptr<engine::Engine> engine;
  // With withData false the data folder option keeps its default, which is the case where no
  // external path can be given.
  void Start(bool withData) {
    engine::EngineOptions options{{}, tmp.Path() / "assets"};
    if (withData) options.app.dataDir = tmp.Path() / "data";
    engine = std::make_unique<engine::Engine>(std::move(options));
  }
  // Binary mode keeps the line ends as stored. A file that cannot be opened gives an empty string,
  // not an error.
  static std::string Read(const fs::path& path) {
    std::stringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
  }
};

TEST_F(PathHelperTest, TheLayoutIsThePhonesUnderTheAssetsAndDataFolders) {
  Start(true);
  const std::string assets = (tmp.Path() / "assets").string();
  EXPECT_EQ(PathHelper::GetPT(), "Android");
  EXPECT_EQ(PathHelper::GameResExportPath(), assets + "/StreamingAssets/");
  EXPECT_EQ(PathHelper::ResInternalPath().string(), assets + "/StreamingAssets/Android/res");
  EXPECT_EQ(PathHelper::InternalBundle("UI").string(), assets + "/StreamingAssets/Android/res/ui");
  // An internal bundle is one flat, lower-case file name: A/B becomes a_b. An external one keeps
  // the group's case, as ExchangeImg shows.
  EXPECT_EQ(PathHelper::InternalBundle("A/B").filename(), "a_b");
  EXPECT_EQ(PathHelper::ExternalBundle("ExchangeImg"), tmp.Path() / "data" / "Res" / "ExchangeImg");
  EXPECT_TRUE(fs::is_directory(tmp.Path() / "data" / "Res")) << "made on first use";
  EXPECT_EQ(PathHelper::ResServerUrl(), "#Decant");
  EXPECT_EQ(PathHelper::ResServerUrl_Version(), "#Decant/Android/Version_Android.txt");
  // The setting is looked up at the call, so a new address takes effect at once. The platform
  // folder and file name are appended to it after a slash.
  engine->GetApp().GetSettings().Set(PathHelper::kResServerSetting, "https://cdn.example.com/decant");
  EXPECT_EQ(PathHelper::ResServerUrl_Version(), "https://cdn.example.com/decant/Android/Version_Android.txt");
}

TEST_F(PathHelperTest, TheLocalVersionListStartsWithTwoPlaceholderLinesAndIsKept) {
  Start(true);
  const fs::path list = PathHelper::ResExternalPath_Version();
  EXPECT_EQ(list, tmp.Path() / "data" / "Version_Android.txt");
  EXPECT_EQ(Read(list), "Marl\nDax\n");
  // Replaces the content, so that the second call would show if it wrote the placeholder lines
  // again.
  std::ofstream(list, std::ios::trunc) << "UI:a\n";
  PathHelper::ResExternalPath_Version();
  EXPECT_EQ(Read(list), "UI:a\n");
  ASSERT_TRUE(PathHelper::GetSr(list));
  EXPECT_FALSE(PathHelper::GetSr(tmp.Path() / "missing.txt"));
}

TEST_F(PathHelperTest, WithoutADataFolderNothingIsMadeAnywhere) {
  Start(false);
  EXPECT_TRUE(PathHelper::ResExternalPath().empty());
  EXPECT_TRUE(PathHelper::ResExternalPath_Version().empty());
  EXPECT_TRUE(PathHelper::ExternalBundle("UI").empty());
  // An empty folder joined with the file name would be a relative path, so the working directory
  // is where a stray list would turn up.
  EXPECT_FALSE(fs::exists("Version_Android.txt"));
}

// Three cases: Table is new locally and is added, UI goes from a to b, and Audio, unknown to the
// server, adds no entry.
TEST_F(PathHelperTest, AddUpCopiesTheServersEntryIntoTheLocalList) {
  PathHelper::VersionDic local{{"UI", "a"}}, server{{"UI", "b"}, {"Table", "c"}};
  PathHelper::AddUp("Table", local, server);
  PathHelper::AddUp("UI", local, server);
  PathHelper::AddUp("Audio", local, server);
  EXPECT_EQ(local, (PathHelper::VersionDic{{"UI", "b"}, {"Table", "c"}}));
}

TEST(PathUtils, TextHelpers) {
  EXPECT_EQ(PathUtils::NormalizePath("a\\b\\c.txt"), "a/b/c.txt");
  EXPECT_EQ(PathUtils::ReplaceFirst("a-b-a", "a", "x"), "x-b-a");
  EXPECT_EQ(PathUtils::ReplaceFirst("abc", "z", "x"), "abc");
  // Both arguments are compared with forward slashes, so a root written with the other separator
  // still matches.
  EXPECT_EQ(PathUtils::GetBundleNameWithPath("C:\\Res\\UI\\UIGame.json", "C:/Res"), "UI/UIGame.json");
  EXPECT_EQ(PathUtils::GetRelativePath("/home/me/game/Res/a.png", "/home/me/game"), "Assets/Res/a.png");
  EXPECT_EQ(PathUtils::GetAbsolutelyPath("/Res\\a.png", "/home/me/game/Assets"), "/home/me/game//Res/a.png");
}

TEST(PathUtils, FolderListingsPutSubfoldersFirstAndSkipMetaFiles) {
  testsupport::TempDir tmp;
  for (const char* file : {"b.txt", "a.txt", "a.txt.meta", "sub/z.txt", "sub/deeper/y.txt", "other/x.txt"}) {
    fs::create_directories((tmp.Path() / file).parent_path());
    std::ofstream(tmp.Path() / file) << "x";
  }
  std::vector<std::string> names;
  for (const fs::path& f : PathUtils::GetFiles(tmp.Path())) names.push_back(fs::relative(f, tmp.Path()).string());
  // The rule holds at each level: sub/deeper/y.txt comes before sub/z.txt, and both before a.txt.
  EXPECT_EQ(names, (std::vector<std::string>{"other/x.txt", "sub/deeper/y.txt", "sub/z.txt", "a.txt", "b.txt"}));
  EXPECT_EQ(PathUtils::GetFolderPath(tmp.Path()), (std::vector<std::string>{"other", "sub"}));
  EXPECT_EQ(PathUtils::GetFilePath(tmp.Path()).size(), 2u);
  EXPECT_EQ(PathUtils::GetFilesPath(tmp.Path()).front(), PathUtils::NormalizePath((tmp.Path() / "other/x.txt").string()));

  engine::App app;
  const std::vector<std::uint8_t> bytes = {1, 2, 3};
  EXPECT_TRUE(PathUtils::WriteFile(tmp.Path() / "new/folder/file.bin", bytes));
  EXPECT_EQ(fs::file_size(tmp.Path() / "new/folder/file.bin"), 3u);
}

}  // namespace
