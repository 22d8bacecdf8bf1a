/*
 * Checks how the data folder is chosen and created: a given folder first, then XDG_DATA_HOME, then
 * a path below HOME. The environment variables are set through scoped guards and point into a
 * temporary folder, so the user's own data is not touched. Failures come back as an empty result
 * plus an error text.
 */
#include "engine/storage/DataDir.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

using engine::DataDir;
using testsupport::ScopedEnv;

namespace {

class DataDirTest : public ::testing::Test {
 protected:
  testsupport::TempDir tmp;
};

TEST_F(DataDirTest, GivenFolderWinsAndIsCreated) {
  // A usable XDG folder is on offer, so the result shows that the given one takes precedence.
  ScopedEnv xdg("XDG_DATA_HOME", (tmp.Path() / "xdg").c_str());
  std::string error;
  auto dir = DataDir::Resolve(tmp.Path() / "given" / "deep", error);
  ASSERT_TRUE(dir) << error;
  EXPECT_EQ(*dir, tmp.Path() / "given" / "deep");
  EXPECT_TRUE(std::filesystem::is_directory(*dir));
}

TEST_F(DataDirTest, FallsBackFromXdgToHome) {
  ScopedEnv home("HOME", (tmp.Path() / "home").c_str());
  const std::filesystem::path homeData = tmp.Path() / "home" / ".local" / "share" / "decant";
  struct Case {
    std::optional<std::string> xdg;  // nothing: unset
    std::filesystem::path expected;
  };
  // Unset, empty and relative XDG values all fall back to HOME; only an absolute path is used.
  const Case cases[] = {
      {(tmp.Path() / "xdg").string(), tmp.Path() / "xdg" / "decant"},
      {std::nullopt, homeData},
      {"", homeData},
      {"relative/xdg", homeData},
  };
  for (const Case& c : cases) {
    // Set inside the loop so that each case's value is undone before the next one.
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg ? c.xdg->c_str() : nullptr);
    std::string error;
    auto dir = DataDir::Resolve({}, error);
    ASSERT_TRUE(dir) << c.xdg.value_or("(unset)") << ": " << error;
    EXPECT_EQ(*dir, c.expected) << c.xdg.value_or("(unset)");
    EXPECT_TRUE(std::filesystem::is_directory(*dir));
  }
}

TEST_F(DataDirTest, FolderThatCannotBeCreatedOrIsAFileIsReportedNamingIt) {
  std::ofstream(tmp.Path() / "file") << "x";
  // The first path needs a folder inside a regular file, the second is a regular file itself.
  // Neither can become a directory.
  for (const std::filesystem::path& given : {tmp.Path() / "file" / "sub", tmp.Path() / "file"}) {
    std::string error;
    EXPECT_FALSE(DataDir::Resolve(given, error)) << given;
    EXPECT_NE(error.find("cannot create the data folder " + given.string() + ": "), std::string::npos) << error;
  }
}

}  // namespace
