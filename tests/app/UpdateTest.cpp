// The program's content update end to end: decant-pack publishes the content server's folder,
// Debian's nginx serves it on 127.0.0.1, and headless runs of decant update from it.
#include "DecantFixture.h"

#include "tests/support/LocalServer.h"
#include "tests/support/Nginx.h"

#include <regex>

namespace {

// Publish must come before Serve, as it builds the folder that the server hands out, and Serve
// before the run, as it writes the settings the program reads. The server belongs to the test, so
// it outlives the runs and its requests can be counted afterwards.
class UpdateTest : public DecantTest {
 protected:
  const fs::path site = dir / "site";

  // Publishes a copy of the game's assets whose extra-bottle button reads "More Bottles" in English.
  void Publish(const std::string& extra = "") {
    const fs::path assets = dir / "assets";
    fs::copy(fs::path(DECANT_SOURCE_DIR) / "assets", assets, fs::copy_options::recursive);
    fs::remove_all(assets / "StreamingAssets");
    const fs::path table = assets / "tables" / "TBL_Language.json";
    std::stringstream text;
    text << std::ifstream(table).rdbuf();
    const std::string changed = std::regex_replace(text.str(), std::regex(R"("Key": "Game_1", "English": "Add Bottle")"),
                                                   R"("Key": "Game_1", "English": "More Bottles")");
    // regex_replace returns the text unchanged when nothing matches, so without this check a
    // reworded table would be published with its old label and the failure would only show up
    // later, in the game.
    ASSERT_NE(changed, text.str());
    // The unnamed stream closes at the end of the statement, so the table is written out before
    // decant-pack reads it.
    std::ofstream(table) << changed;
    const std::string command = std::string(DECANT_PACK_BINARY) + " publish " + site.string() + " --assets " +
                                assets.string() + " " + extra + " >/dev/null 2>" + (dir / "pack.txt").string();
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }
  // Replaces the whole settings file, so a second call in one test switches to the new address.
  void PointAt(const std::string& url) {
    fs::create_directories(dir / "data");
    std::ofstream(dir / "data" / "settings.json") << nlohmann::json{{"resServerUrl", url}}.dump();
  }
  void Serve(testsupport::Nginx& server) {
    ASSERT_TRUE(testsupport::Nginx::Installed()) << "nginx is missing: scripts/install-deps.sh installs it";
    std::string error;
    ASSERT_TRUE(server.Start(error)) << error;
    // The address is asked for only once the server has started.
    PointAt(server.Url());
  }
};

TEST_F(UpdateTest, APublishedUpdateIsDownloadedTheGamePlaysFromItAndTheNextStartFetchesNothing) {
  Publish();
  std::stringstream list;
  list << std::ifstream(site / "Android" / "Version_Android.txt").rdbuf();
  Outcome version = Decant("", "--version");
  EXPECT_EQ(version.out, "decant " DECANT_VERSION "\n");
  EXPECT_EQ(list.str().substr(0, list.str().find('\n')), "Version:" DECANT_VERSION) << "the build's own version";
  testsupport::Nginx server(site);
  Serve(server);

  // The first dump comes after one frame, while the update is still being checked. wait-update
  // then holds the script until the update has settled, and the tap starts the game.
  Outcome first = Decant("frames 1\ndump\nwait-update\ndump\ntap 270 480\nframes 400\ndump\n");
  ASSERT_EQ(first.status, 0) << first.err;
  auto dumps = Dumps(first.out);
  ASSERT_EQ(dumps.size(), 3u) << first.out;
  EXPECT_EQ(dumps[0]["scene"], "Update");
  EXPECT_EQ(dumps[0]["update"]["state"], "checking");
  EXPECT_EQ(dumps[1]["update"]["state"], "ready") << first.err;
  EXPECT_EQ(dumps[1]["update"]["count"], 5);
  EXPECT_EQ(dumps[1]["update"]["index"], 5);
  EXPECT_EQ(dumps[2]["scene"], "Game");
  EXPECT_FALSE(dumps[2].contains("update"));
  EXPECT_EQ(dumps[2]["texts"]["UIGame"]["UIGame/Root/Bottom/AddBt/Label"], "More Bottles") << "the bundle's language table";
  for (const char* group : {"UI", "Table", "Audio", "Atlas", "ExchangeImg"})
    EXPECT_TRUE(fs::is_regular_file(dir / "data" / "Res" / group)) << group;
  const std::size_t requests = server.Requests().size();
  // One request for the list and one for each of the five groups.
  EXPECT_EQ(requests, 6u);

  Outcome second = Decant("wait-update\ndump\n");
  ASSERT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(Dumps(second.out).at(0)["update"]["state"], "ready");
  EXPECT_EQ(Dumps(second.out).at(0)["update"]["count"], 0);
  EXPECT_EQ(server.Requests().size(), requests + 1) << "the list alone";
}

TEST_F(UpdateTest, ContentForAnotherVersionStopsTheStartAndATapQuits) {
  // The published list now names 9.9, which differs from the build's own version. The update must
  // end in the state version with no UI bundle stored, and the tap must end the run normally, with
  // status 0.
  Publish("--app-version 9.9");
  testsupport::Nginx server(site);
  Serve(server);
  Outcome run = Decant("wait-update\ndump\ntap 270 480\nframes 5\ndump\n");
  ASSERT_EQ(run.status, 0) << run.err;
  auto dumps = Dumps(run.out);
  ASSERT_EQ(dumps.size(), 1u) << "the tap quits before the second dump: " << run.out;
  EXPECT_EQ(dumps[0]["update"]["state"], "version");
  EXPECT_NE(run.err.find("版本不一致 |版本 |9.9| |" DECANT_VERSION "|"), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists(dir / "data" / "Res" / "UI"));
}

TEST_F(UpdateTest, AnUnreachableServerFailsAndWithoutAServerTheStartIsUnchanged) {
  PointAt(testsupport::LocalServer::Unreachable(""));
  // After a good update 400 frames are enough to reach the game, as the first test shows, but
  // there a tap starts it. Here the scene must still be Update after as many frames.
  Outcome failed = Decant("wait-update\ndump\nframes 400\ndump\n");
  ASSERT_EQ(failed.status, 0) << failed.err;
  auto dumps = Dumps(failed.out);
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_EQ(dumps[0]["update"]["state"], "failed");
  EXPECT_EQ(dumps[1]["scene"], "Update") << "a failed update waits";
  EXPECT_NE(failed.err.find("Marl_ WebDic Error "), std::string::npos) << failed.err;

  // With this value no update runs: the game opens on Load, its dump has no update part, and
  // wait-update is refused with status 2.
  PointAt("#Decant");
  Outcome plain = Decant("frames 2\ndump\n");
  ASSERT_EQ(plain.status, 0) << plain.err;
  EXPECT_EQ(Dumps(plain.out).at(0)["scene"], "Load");
  EXPECT_FALSE(Dumps(plain.out).at(0).contains("update"));
  Outcome refused = Decant("wait-update\n");
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.err.find("no content update runs"), std::string::npos) << refused.err;
}

}  // namespace
