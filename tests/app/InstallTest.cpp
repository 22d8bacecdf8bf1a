// The installed game: a prefix that `cmake --install` fills, then moved elsewhere, plays a level
// from its own content, run from another folder; the .deb that CPack makes depends on runtime
// packages only, and unpacked into a throwaway root its program reports its version and plays.
#include "DecantFixture.h"

#include "engine/scene/Assets.h"
#include "game/water/LevelFile.h"
#include "tests/support/ChildProcess.h"
#include "tools/levels/Solver.h"

#include <regex>

namespace {

using testsupport::ChildProcess;

// The two tests obtain a program in different ways, from an install and from a package, and share
// ExpectPlays() as the proof that it works on its own.
class InstallTest : public DecantTest {
 protected:
  // Starts the command in the folder `in` and waits for it to end. The caller checks the status,
  // as nothing is checked here.
  static ChildProcess::Result Run(const std::vector<std::string>& argv, const fs::path& in = {}) {
    return ChildProcess(argv, {}, in).Wait();
  }
  // The last 2000 characters, enough to show why a long build or game log ended badly.
  static std::string Tail(const std::string& text) { return text.substr(text.size() > 2000 ? text.size() - 2000 : 0); }

  // Wins the first shipped level with the solver's pours, then dumps.
  static std::string WinLevelOne() {
    std::stringstream packed;
    // The level is read from the default content, only to work out the pours. The program under
    // test has to find its own copy.
    packed << std::ifstream(engine::Assets::DefaultRoot() / "resources/Data/Level.txt", std::ios::binary).rdbuf();
    std::vector<Water::Level> levels;
    std::string error;
    EXPECT_TRUE(Water::LevelFile::Unpack(packed.str(), Water::LevelFile::kDefaultKey, levels, error)) << error;
    // The EXPECT above does not stop the function, and levels[0] below needs at least one level.
    if (levels.empty()) return "";
    std::string script = "frames 320\n";
    // Each pour becomes two taps and a wait of 2.5 seconds, so that it has finished before the
    // next one starts.
    for (const levels::Pour& pour : levels::Solver::Solve(levels[0]).pours)
      script += "tap-bottle " + std::to_string(pour.from) + "\ntap-bottle " + std::to_string(pour.to) + "\nwait 2.5\n";
    return script + "dump\n";
  }

  // The program of `prefix` plays level 1 from its own content, started in another folder.
  void ExpectPlays(const fs::path& prefix) {
    // An empty working folder, so content found through a relative path would not be there.
    const fs::path elsewhere = dir / "elsewhere";
    fs::create_directories(elsewhere);
    std::ofstream(dir / "win.txt") << WinLevelOne();
    ChildProcess::Result run = Run({(prefix / "bin/decant").string(), "--headless", "--size", "135x240", "--data-dir",
                                    (dir / "data").string(), "--script", (dir / "win.txt").string()},
                                   elsewhere);
    ASSERT_EQ(run.status, 0) << Tail(run.err);
    auto dumps = Dumps(run.out);
    ASSERT_EQ(dumps.size(), 1u) << run.out;
    // The dump shows the level now reached, so 2 means that the solver's pours won level 1.
    EXPECT_EQ(dumps[0]["level"], 2) << "level 1 was won";
    // Removes the progress just made, as a later run on the same data folder would start at level
    // 2.
    fs::remove_all(dir / "data");
  }
};

TEST_F(InstallTest, AnInstalledPrefixMovedElsewherePlaysFromItsOwnContent) {
  const fs::path installed = dir / "first" / "usr";
  // Installs from the build tree into a prefix inside the test's folder, so the system's own
  // folders are not touched.
  ChildProcess::Result install =
      Run({CMAKE_COMMAND, "--install", DECANT_BUILD_DIR, "--prefix", installed.string(), "--strip"});
  ASSERT_EQ(install.status, 0) << install.out << install.err;

  const std::vector<fs::path> expected = {
      "bin/decant", "bin/decant-levels", "bin/decant-pack", "bin/decant-art", "bin/decant-sound", "bin/decant-text",
      "bin/decant-timeserver", "share/decant/scenes/Game.json", "share/decant/resources/Data/Level.txt",
      "share/applications/" DECANT_APP_ID ".desktop", "share/metainfo/" DECANT_APP_ID ".metainfo.xml",
      "share/man/man6/decant.6", "share/man/man1/decant-levels.1", "share/man/man1/decant-timeserver.1",
      "share/icons/hicolor/16x16/apps/decant.png", "share/icons/hicolor/48x48/apps/decant.png",
      "share/icons/hicolor/512x512/apps/decant.png"};
  // An EXPECT for each file, so one run names all that are missing.
  for (const fs::path& file : expected) EXPECT_TRUE(fs::is_regular_file(installed / file)) << file;
  ChildProcess::Result metainfo = Run({"/usr/bin/appstreamcli", "validate", "--no-net",
                                       (installed / "share/metainfo/" DECANT_APP_ID ".metainfo.xml").string()});
  EXPECT_EQ(metainfo.status, 0) << metainfo.out << metainfo.err;
  std::stringstream page;
  page << std::ifstream(installed / "share/man/man6/decant.6").rdbuf();
  // In the page's source the hyphens are written as `\-`, so the text searched for is
  // `\-\-headless`.
  EXPECT_NE(page.str().find("\\-\\-headless"), std::string::npos) << "the page holds the usage text";

  // Nothing points back at the prefix it was installed into, nor at the build tree's content.
  const fs::path moved = dir / "second" / "usr";
  // rename() does not create folders, so the new parent must exist first. After the move the
  // original prefix is gone, and a path kept from the install would lead nowhere.
  fs::create_directories(moved.parent_path());
  fs::rename(installed, moved);
  ExpectPlays(moved);

  // Takes one needed file away to see where the program looks. It must stop with status 2 and name
  // the moved folder; finding the scene somewhere else would let it start and fail this check.
  fs::remove(moved / "share/decant/scenes/Game.json");
  ChildProcess::Result broken = Run({(moved / "bin/decant").string(), "--headless", "--script", "-"});
  EXPECT_EQ(broken.status, 2);
  EXPECT_NE(broken.err.find((moved / "share/decant").string()), std::string::npos) << broken.err;
}

TEST_F(InstallTest, TheDebianPackageNeedsRuntimePackagesOnlyAndItsProgramPlays) {
  const fs::path out = dir / "package";
  // CPack writes into the test's folder through -B, which leaves the build tree free of packages.
  ChildProcess::Result made =
      Run({CPACK_COMMAND, "--config", DECANT_BUILD_DIR "/CPackConfig.cmake", "-B", out.string()});
  ASSERT_EQ(made.status, 0) << Tail(made.out) << made.err;
  fs::path deb;
  // Picks the package by its extension, so the test does not depend on how the file is named.
  for (const auto& entry : fs::directory_iterator(out))
    if (entry.path().extension() == ".deb") deb = entry.path();
  ASSERT_FALSE(deb.empty()) << made.out;

  ChildProcess::Result depends = Run({"/usr/bin/dpkg-deb", "--field", deb.string(), "Depends"});
  ASSERT_EQ(depends.status, 0) << depends.err;
  // Each of these must appear in the Depends field; other packages may be listed too.
  for (const char* needed : {"libsdl2-2.0-0", "libsdl2-mixer-2.0-0", "libsdl2-ttf-2.0-0", "libsqlite3-0", "libcurl4",
                             "libzip4", "fonts-noto-core", "fonts-noto-cjk"})
    EXPECT_NE(depends.out.find(needed), std::string::npos) << needed << " in " << depends.out;
  // Matches "-dev" only at the end of a word, as in "libsdl2-dev", so a name that goes on after
  // those letters does not count.
  EXPECT_FALSE(std::regex_search(depends.out, std::regex(R"(-dev\b)"))) << depends.out;

  const fs::path root = dir / "root";
  // `dpkg -x` only extracts the files. It installs nothing on the system, runs no package scripts
  // and needs no root rights.
  ChildProcess::Result unpacked = Run({"/usr/bin/dpkg", "-x", deb.string(), root.string()});
  ASSERT_EQ(unpacked.status, 0) << unpacked.err;
  ChildProcess::Result version = Run({(root / "usr/bin/decant").string(), "--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "decant " DECANT_VERSION "\n");
  ExpectPlays(root / "usr");
}

}  // namespace
