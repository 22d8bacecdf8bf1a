#include "DecantFixture.h"

namespace {

TEST_F(DecantTest, StartsInLoadReachesGameAndWritesAPortraitScreenshot) {
  const fs::path png = dir / "out.png";
  Outcome run = Decant("frames 1  # the first frame opens the loading scene\ndump\nframes 119\ndump\nscreenshot " +
                   png.string() + "\nquit\nframes 5\n");
  ASSERT_EQ(run.status, 0) << run.err;
  auto dumps = Dumps(run.out);
  ASSERT_EQ(dumps.size(), 2u) << run.out;
  EXPECT_EQ(dumps[0]["frame"], 1);
  EXPECT_EQ(dumps[0]["scene"], "Load");
  EXPECT_EQ(dumps[1]["frame"], 120);
  EXPECT_EQ(dumps[1]["scene"], "Game");
  std::ifstream in(png, std::ios::binary);
  std::array<unsigned char, 24> head{};
  in.read(reinterpret_cast<char*>(head.data()), head.size());
  ASSERT_TRUE(in) << "no PNG written";
  EXPECT_EQ(head[1], 'P');
  auto be32 = [&](int at) { return head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3]; };
  EXPECT_EQ(be32(16), 540);
  EXPECT_EQ(be32(20), 960);
}

TEST_F(DecantTest, BadLinesAndOptionsStopWithStatusTwoNamingThem) {
  struct Case {
    std::string script;
    std::string extra;
    std::string named;
  };
  const std::vector<Case> cases = {
      {"frames 2\nfly away\n", "", "fly away"},
      {"tap 10\n", "", "tap 10"},
      {"frames -3\n", "", "frames -3"},
      {"frames 99999999999\n", "", "frames 99999999999"},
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
  // The game scene unscrambles the whole level list and writes it as a debug line.
  const std::string script = "frames 130\n";
  Outcome quiet = Decant(script);
  ASSERT_EQ(quiet.status, 0) << quiet.err;
  EXPECT_EQ(quiet.err, "");
  Outcome verbose = Decant(script, "--verbose");
  ASSERT_EQ(verbose.status, 0) << verbose.err.substr(0, 500);
  EXPECT_EQ(verbose.err.find("[debug] "), 0u) << verbose.err.substr(0, 500);
  EXPECT_NE(verbose.err.find("{\"lv\":1,\"bottles\""), std::string::npos) << verbose.err.substr(0, 500);
  EXPECT_EQ(verbose.err.find("[error]"), std::string::npos) << verbose.err.substr(0, 500);
}

TEST_F(DecantTest, MissingScriptFileIsNamed) {
  Outcome run = Decant("", "--script " + (dir / "missing.txt").string());
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("missing.txt"), std::string::npos) << run.err;
}

}  // namespace
