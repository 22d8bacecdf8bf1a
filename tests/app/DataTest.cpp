/*
 * Runs the real program on a private copy of the assets, some of it damaged or rearranged first,
 * and judges it by exit status, error lines and dumps. Missing or broken tables must be logged
 * while the game still starts with dollar amounts, whereas a bad option value must stop it.
 */
#include "DecantFixture.h"

#include "packages/resframe/PathHelper.h"

#include <algorithm>
#include <cctype>

namespace {

// The shipped content, copied so that a test may damage it.
class DataTest : public DecantTest {
 protected:
  // The base class is constructed first, so dir already exists when this path is built from it.
  fs::path assets = dir / "assets";
  void SetUp() override {
    fs::copy(fs::path(DECANT_SOURCE_DIR) / "assets", assets, fs::copy_options::recursive);
  }
  // The error lines of a run but those of the network clock, which has no time service to reach.
  static std::string ErrorsBesideTheClock(const std::string& err) {
    // A line is kept if it carries "[error]" and neither of the two clock messages; an empty
    // result therefore means no other error was logged.
    std::istringstream lines(err);
    std::string kept;
    for (std::string line; std::getline(lines, line);)
      if (line.find("[error]") != std::string::npos && line.find("Web失败") == std::string::npos &&
          line.find("获取网络时间失败") == std::string::npos)
        kept += line + "\n";
    return kept;
  }
};

TEST_F(DataTest, DumpShowsTheBalancesAndTheDisplayCurrency) {
  Outcome run = Decant("frames 3\ndump\n");
  ASSERT_EQ(run.status, 0) << run.err;
  auto dumps = Dumps(run.out);
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_EQ(dumps[0]["cash"], 0);
  EXPECT_EQ(dumps[0]["goods"], 0);
  EXPECT_EQ(dumps[0]["card"], 0);
  EXPECT_EQ(dumps[0]["currency"]["symbol"], "$");
  EXPECT_EQ(dumps[0]["currency"]["ratio"], 0.01);
}

TEST_F(DataTest, EveryLoadModeStartsTheGameWithTheSameTables) {
  // The downloaded layout: the build's bundles, copied where the content update puts them.
  fs::create_directories(dir / "data" / "Res");
  // The shipped bundles have lower-case file names while the downloaded ones keep the group's
  // case: "exchangeimg" is copied to Res/ExchangeImg.
  for (const std::string group : {"Table", "Atlas", "ExchangeImg", "UI"}) {
    std::string bundle = group;
    // The parameter is unsigned char because tolower is undefined for negative values other than
    // EOF.
    std::transform(bundle.begin(), bundle.end(), bundle.begin(), [](unsigned char c) { return std::tolower(c); });
    fs::copy_file(assets / "StreamingAssets" / "Android" / "res" / bundle, dir / "data" / "Res" / group);
  }
  for (const std::string mode : {"Resources", "StreamingAssets", "WebAB"}) {
    // The fixture already passes dir/"data" as the data folder, which is how WebAB finds the
    // bundles copied above.
    Outcome run = Decant("frames 3\ndump\n", "--assets " + assets.string() + " --load-mode " + mode);
    ASSERT_EQ(run.status, 0) << mode << run.err;
    EXPECT_EQ(ErrorsBesideTheClock(run.err), "") << mode;
    EXPECT_EQ(Dumps(run.out).at(0)["currency"]["symbol"], "$") << mode;
  }
  Outcome none = Decant("frames 3\ndump\n", "--load-mode Editor_Res");
  ASSERT_EQ(none.status, 0) << none.err;
  EXPECT_EQ(Dumps(none.out).at(0)["currency"]["ratio"], 0.01) << "with no tables the built-in US dollar row";
}

TEST_F(DataTest, ALoadModeThatIsNotOneIsAUsageError) {
  // Status 2 marks a usage error, and the message has to name both the option and the rejected
  // value.
  Outcome run = Decant("dump\n", "--load-mode Cloud");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("--load-mode"), std::string::npos);
  EXPECT_NE(run.err.find("Cloud"), std::string::npos);
}

TEST_F(DataTest, ADamagedTableIsLoggedAndTheGamePlaysOn) {
  // Three different failures are set up together: a table with unreadable content, an empty one
  // and one that is gone. The first two are expected to be reported as not read whole, the third
  // as an empty resource.
  std::ofstream(assets / "resources" / "Table" / "TBL_ExchangeCurrency.txt", std::ios::trunc) << "\x01\x02 damaged";
  std::ofstream(assets / "resources" / "Table" / "TBL_RewardCash.txt", std::ios::trunc) << "";
  fs::remove(assets / "resources" / "Table" / "TBL_Language.txt");
  // 330 frames get past loading, then bottle 0 is poured into bottle 2; the wait lets the pour
  // finish before the dump counts the units.
  Outcome run = Decant("frames 330\ntap-bottle 0\ntap-bottle 2\nwait 3\ndump\n", "--assets " + assets.string());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("table TBL_ExchangeCurrency could not be read whole"), std::string::npos) << run.err.substr(0, 3000);
  EXPECT_NE(run.err.find("table TBL_RewardCash could not be read whole"), std::string::npos);
  EXPECT_NE(run.err.find("内部资源为空！ Table/TBL_Language"), std::string::npos);
  auto dump = Dumps(run.out).at(0);
  EXPECT_EQ(dump["scene"], "Game");
  EXPECT_EQ(dump["currency"]["symbol"], "$");
  EXPECT_EQ(dump["bottles"][2]["units"].size(), 3u) << "the pour went through";
}

TEST_F(DataTest, ADamagedDownloadedBundleIsLoggedByFileAndTheGameStarts) {
  fs::create_directories(dir / "data" / "Res");
  // The file exists but cannot be used, so two errors are expected, both giving its full path: one
  // for the empty resource and one for the bundle.
  std::ofstream(dir / "data" / "Res" / "Table", std::ios::binary) << "PK\x03\x04 truncated";
  Outcome run = Decant("frames 3\ndump\n", "--assets " + assets.string() + " --load-mode WebAB");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("外部资源为空！ " + (dir / "data" / "Res" / "Table").string()), std::string::npos) << run.err.substr(0, 3000);
  EXPECT_NE(run.err.find("bundle " + (dir / "data" / "Res" / "Table").string() + " cannot be used"), std::string::npos);
  EXPECT_EQ(Dumps(run.out).at(0)["currency"]["symbol"], "$");
}

}  // namespace
