/*
 * Runs the built program on short scripts and checks it from outside, through its exit status,
 * dump lines, standard error and a screenshot. Scripts and extra options go in through the
 * fixture's Decant, which waits for the program to end, and Dumps then turns standard output into
 * one JSON value per line. The status is checked before the dumps are read, since a run that
 * stopped early has none to index.
 */
#include "DecantFixture.h"

namespace {

TEST_F(DecantTest, StartsInLoadReachesGameAndWritesAPortraitScreenshot) {
  const fs::path png = dir / "out.png";
  Outcome run = Decant("frames 1  # the first frame opens the loading scene\ndump\nframes 319\ndump\nscreenshot " +
                   png.string() + "\nquit\nframes 5\n");
  ASSERT_EQ(run.status, 0) << run.err;
  auto dumps = Dumps(run.out);
  ASSERT_EQ(dumps.size(), 2u) << run.out;
  EXPECT_EQ(dumps[0]["frame"], 1);
  EXPECT_EQ(dumps[0]["scene"], "Load");
  EXPECT_EQ(dumps[1]["frame"], 320);
  EXPECT_EQ(dumps[1]["scene"], "Game");
  std::ifstream in(png, std::ios::binary);
  // These 24 bytes hold the PNG signature (8), the length and type of the IHDR chunk (8), then
  // width and height as four big-endian bytes each, at offsets 16 and 20. A width of 540 is stored
  // as 00 00 02 1C.
  std::array<unsigned char, 24> head{};
  in.read(reinterpret_cast<char*>(head.data()), head.size());
  ASSERT_TRUE(in) << "no PNG written";
  EXPECT_EQ(head[1], 'P');
  auto be32 = [&](int at) { return head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3]; };
  EXPECT_EQ(be32(16), 540);
  EXPECT_EQ(be32(20), 960);
}

// As docs/scripting.md says: frame 1 opens "Load"; its bar is full after 4 s (frame 241), the entry
// waits half a second and the fade to black hands over to "Game" on frame 289.
TEST_F(DecantTest, GameBecomesTheActiveSceneOnFrame289) {
  // Dumps cover frames 281 to 300, so 8 of them must still say "Load" and 12 "Game"; a change one
  // frame early or late fails.
  std::string script = "frames 280\n";
  for (int i = 0; i < 20; ++i) script += "frames 1\ndump\n";
  Outcome run = Decant(script);
  // Only the last 2000 characters of a long error text are shown; a shorter one is shown whole.
  ASSERT_EQ(run.status, 0) << run.err.substr(run.err.size() > 2000 ? run.err.size() - 2000 : 0);
  auto dumps = Dumps(run.out);
  ASSERT_EQ(dumps.size(), 20u);
  for (const auto& dump : dumps) {
    EXPECT_EQ(dump["scene"], dump["frame"].get<int>() < 289 ? "Load" : "Game") << "frame " << dump["frame"];
  }
}

TEST_F(DecantTest, BadLinesAndOptionsStopWithStatusTwoNamingThem) {
  struct Case {
    std::string script;
    std::string extra;
    std::string named;
  };
  // An assets folder without the game's content, and one with its scenes but not its levels.
  fs::create_directories(dir / "empty");
  fs::create_directories(dir / "partial" / "scenes");
  for (const char* scene : {"Load.json", "Game.json"}) std::ofstream(dir / "partial" / "scenes" / scene) << "{}";
  // The numbers fail in different ways: 1099511627776 is 2^40, whose low 32 bits are zero, so
  // cutting it to an int would pass as 0 frames; the twenty-digit one does not fit 64 bits, and
  // 1e400 exceeds a double.
  const std::vector<Case> cases = {
      {"frames 2\nfly away\n", "", "fly away"},
      {"tap 10\n", "", "tap 10"},
      {"frames -3\n", "", "frames -3"},
      {"frames 99999999999\n", "", "frames 99999999999"},
      {"frames 1099511627776\n", "", "\"1099511627776\" is out of range (0 to 2147483647)"},
      {"frames 99999999999999999999\n", "", "\"99999999999999999999\" is out of range"},
      {"wait 1e400\n", "", "\"1e400\" is out of range"},
      {"dump\n", "--script " + dir.string(), "the script " + dir.string() + " is a folder"},
      {"dump\n", "--assets " + (dir / "empty").string(), (dir / "empty" / "scenes" / "Load.json").string()},
      {"dump\n", "--assets " + (dir / "partial").string(),
       (dir / "partial" / "resources" / "Data" / "Level.txt").string()},
      {"key F1\n", "", "key F1"},
      {"dump\n", "--colour", "--colour"},
      {"dump\n", "--size 540", "--size"},
  };
  for (const Case& c : cases) {
    Outcome run = Decant(c.script, c.extra);
    EXPECT_EQ(run.status, 2) << c.script << c.extra;
    EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty()) << "a bad script runs nothing: " << run.out;
  }
}

TEST_F(DecantTest, StandardErrorCarriesDebugLinesOnlyWithVerbose) {
  // The game scene unscrambles the whole level list and writes it as a debug line; errors (the
  // time service is not running) are written either way.
  const std::string script = "frames 330\n";
  // The start of the unscrambled list, so the quiet run is also caught if the list is written
  // without its debug tag.
  const std::string levelList = "{\"lv\":1,\"bottles\"";
  Outcome quiet = Decant(script);
  ASSERT_EQ(quiet.status, 0) << quiet.err;
  EXPECT_EQ(quiet.err.find("[debug]"), std::string::npos) << quiet.err.substr(0, 500);
  EXPECT_EQ(quiet.err.find(levelList), std::string::npos) << quiet.err.substr(0, 500);
  EXPECT_LT(quiet.err.size(), 1000u);
  Outcome verbose = Decant(script, "--verbose");
  ASSERT_EQ(verbose.status, 0) << verbose.err.substr(0, 500);
  EXPECT_NE(verbose.err.find("[debug] "), std::string::npos) << verbose.err.substr(0, 500);
  EXPECT_NE(verbose.err.find(levelList), std::string::npos) << verbose.err.substr(0, 500);
}

TEST_F(DecantTest, MissingScriptFileIsNamed) {
  // Decant puts extra options after its own --script, so this expects the later one to be used.
  Outcome run = Decant("", "--script " + (dir / "missing.txt").string());
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("missing.txt"), std::string::npos) << run.err;
}

}  // namespace
