// The content update against Debian's nginx on 127.0.0.1, serving a folder laid out as the
// content server: <site>/Android/Version_Android.txt and <site>/Android/Res/<name>.
#include "engine/boot/Engine.h"
#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"
#include "engine/input/Input.h"
#include "engine/resources/ResourceBundle.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "packages/common/util/CommonSettings.h"
#include "packages/resframe/BaseLoad.h"
#include "packages/resframe/PathHelper.h"
#include "packages/resframe/ResFrameComponents.h"
#include "tests/support/LocalServer.h"
#include "tests/support/Nginx.h"
#include "tests/support/TempDir.h"
#include "tests/support/ZipBytes.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <random>
#include <sstream>

using MarlResFrame::BaseLoad;
using State = MarlResFrame::BaseLoad::State;
namespace fs = std::filesystem;

namespace {

// A bundle of one entry holding `size` bytes that do not compress.
std::string Bundle(std::size_t size, unsigned seed) {
  // A fixed seed gives the same bytes in every run, and random bytes keep the archive about as
  // large as asked, which makes the transfer times at a limited rate predictable.
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return testsupport::ZipBytes({{"TBL_Test.txt", bytes}});
}

// Reads the file byte for byte. A file that cannot be opened gives an empty string, so a
// comparison with expected content then fails.
std::string Read(const fs::path& path) {
  std::stringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return text.str();
}

// Two folders play the two sides: site is what the server hands out, data is what the program
// keeps between starts. Launch may be called several times in a test, and each call is a new start
// on the same data folder.
class BaseLoadTest : public ::testing::Test {
 protected:
  // Declared before the paths, which are built from it.
  testsupport::TempDir tmp;
  const fs::path site = tmp.Path() / "site";
  const fs::path data = tmp.Path() / "data";
  const fs::path res = data / "Res";
  const fs::path localList = data / "Version_Android.txt";
  engine::LogCapture log;  // outlives every engine, whose App puts back the log it found
  std::unique_ptr<engine::Engine> engine;
  // Owned by the scene, not by the test. It is null until Launch has run and must not be used once
  // another scene is loaded.
  BaseLoad* load = nullptr;
  std::vector<std::string> statuses;  // every status line shown, in order, without repeats
  bool realTime = false;
  std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();

  // Only the folders exist at first. There is no local list unless a test writes one.
  void SetUp() override {
    fs::create_directories(site / "Android" / "Res");
    fs::create_directories(res);
  }
  // Writes the list exactly as given and adds the bundles named beside it; a list may name files
  // that are not there.
  void Serve(const std::string& list, const std::vector<std::pair<std::string, std::string>>& bundles = {}) {
    std::ofstream(site / "Android" / "Version_Android.txt", std::ios::binary) << list;
    for (const auto& [name, bytes] : bundles) std::ofstream(site / "Android" / "Res" / name, std::ios::binary) << bytes;
  }
  static std::string Versioned(const std::string& lines) {
    // The list has to carry the program's own version, or the update stops at the version check
    // before it compares any file.
    return "Version:" + engine::Application::Version() + "\n" + lines;
  }
  void Start(testsupport::Nginx& server) {
    std::string error;
    ASSERT_TRUE(server.Start(error)) << error;
  }

  // A fresh start of the program on the data folder, pointed at `url`, in the update scene.
  void Launch(const std::string& url) {
    // Cleared first, because the component goes away with the old engine. That engine is destroyed
    // before the next is made, so two never share the data folder.
    load = nullptr;
    engine.reset();
    engine::EngineOptions options;
    options.app.dataDir = data;
    engine = std::make_unique<engine::Engine>(std::move(options));
    MarlResFrame::RegisterResFrameComponents(engine->Components());
    Common::RegisterCommonSettings(engine->GetApp().GetSettings());  // the table key of the language table
    // Set before the scene is loaded, since the component there begins the update with this
    // address.
    engine->GetApp().GetSettings().Set(MarlResFrame::PathHelper::kResServerSetting, url);
    auto rect = [](const char* name, const char* graphic) {
      return nlohmann::json{{"name", name}, {"components", {{{"type", "RectTransform"}}, {{"type", graphic}}}}};
    };
    // A canvas with the component on the root and its three views as children. The component is
    // given them by path, so the names here and the paths must agree.
    engine->Scenes().AddScene(
        "Update", {{"roots",
                    {{{"name", "Update"},
                      {"components",
                       {{{"type", "Canvas"}},
                        {{"type", "BaseLoad"},
                         {"fill", "Update/Fill"},
                         {"text", "Update/Status"},
                         {"progressPercentageText", "Update/Percent"},
                         {"nextScene", "Next"}}}},
                      {"children", {rect("Fill", "Image"), rect("Status", "Text"), rect("Percent", "Text")}}}}}});
    engine->Scenes().AddScene("Next", {{"roots", nlohmann::json::array()}});
    // The scene comes up during the next frame, so Current is asked only after one has run.
    engine->Scenes().LoadScene("Update");
    engine->Frame();
    load = BaseLoad::Current();
    ASSERT_NE(load, nullptr);
  }
  // A frame of 1/60 s, or with `realTime` of the real time since the last (as a window's), so
  // that the speed is real too.
  void Frame() {
    const auto now = std::chrono::steady_clock::now();
    // The real time is needed for speed and time left, which would otherwise be worked out from
    // 1/60 s a frame whatever the transfer really takes.
    engine->Frame(realTime ? std::chrono::duration<double>(now - last_).count() : 1.0 / 60);
    last_ = now;
    // After the tap that leaves the update scene the component is gone, and reading its text would
    // use a dangling pointer.
    if (!load || BaseLoad::Current() != load) return;
    const std::string& shown = load->text->GetText();
    if (statuses.empty() || statuses.back() != shown) statuses.push_back(shown);
  }
  // Frames until `done`, with real time passing for the transfers.
  bool Until(const std::function<bool()>& done, double seconds = 30) {
    return testsupport::FramesUntil([this] { Frame(); }, done, seconds);
  }
  // Ready, Failed and Version are the states in which the update waits for the player or has given
  // up. The result is false if none is reached in time.
  bool Settles(double seconds = 30) {
    return Until([this] { return load->GetState() == State::Ready || load->GetState() == State::Failed ||
                                 load->GetState() == State::Version; },
                 seconds);
  }
  // Press and release get a frame each, so that the press is seen before the release.
  void Tap() {
    engine->GetInput().QueuePointerDown({10, 10});
    Frame();
    engine->GetInput().QueuePointerUp({10, 10});
    Frame();
  }
  static std::string Errors(const engine::LogCapture& log) {
    std::string errors;
    for (const auto& line : log.Lines())
      if (line.level == engine::LogLevel::Error) errors += line.text + "\n";
    return errors;
  }
  static int Count(const std::vector<std::string>& lines, const std::string& fragment) {
    // Counts lines that contain the fragment anywhere, since the figures around it change from run
    // to run.
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& l) { return l.find(fragment) != std::string::npos; }));
  }
};

TEST_F(BaseLoadTest, AFirstStartFetchesWhatDiffersRecordsItOnceInPlaceAndASecondStartFetchesNothing) {
  if (!testsupport::Nginx::Installed()) GTEST_FAIL() << "nginx is missing: scripts/install-deps.sh installs it";
  const std::string table = Bundle(96 * 1024, 1);
  // UI has the same mark as in the local list and is skipped. Table stands there three times, with
  // b, with c and with no mark at all, and must still be fetched only once.
  Serve(Versioned("UI:a\nTable:b\nTable:c\nTable\n"), {{"UI", Bundle(100, 2)}, {"Table", table}});
  std::ofstream(localList) << "UI:a\n";
  // 96 KB at 48 KB a second, long enough for the speed to be measured and shown.
  testsupport::Nginx server(site, "48k");  // about two seconds for the table
  Start(server);
  realTime = true;

  Launch(server.Url());
  EXPECT_EQ(load->text->GetText(), "Checking for updates...");
  ASSERT_TRUE(Settles());
  EXPECT_EQ(load->GetState(), State::Ready) << Errors(log);
  EXPECT_EQ(load->text->GetText(), "Tap anywhere to play");
  EXPECT_EQ(load->downloadFileList, std::vector<std::string>{"Table"});
  EXPECT_EQ(Read(res / "Table"), table);
  EXPECT_FALSE(fs::exists(res / "UI")) << "unchanged, not fetched";
  // The first mark given for Table, b, is the one recorded, after the line that was already there.
  EXPECT_EQ(Read(localList), "UI:a\nTable:b\n\n");
  EXPECT_FLOAT_EQ(load->fill->fillAmount, 1);
  EXPECT_EQ(load->progressPercentageText->GetText(), "100%");
  EXPECT_TRUE(log.Contains("要更新的文件有 Table  "));
  EXPECT_TRUE(log.Contains("true 下载成功Table"));
  EXPECT_EQ(load->Describe(), (nlohmann::ordered_json{{"state", "ready"}, {"file", "Table"}, {"index", 1}, {"count", 1},
                                                      {"received", table.size()}, {"total", table.size()}}));
  // While it came: the file, the megabytes, no time left until the speed is known, then one.
  ASSERT_GE(Count(statuses, "Downloading Table (1/1)\n"), 2) << ::testing::PrintToString(statuses);
  // The second status is the first one of the download, when there is no speed yet to work out a
  // time from.
  EXPECT_NE(statuses[1].find("MB/s, --:--:-- left"), std::string::npos) << statuses[1];
  // The fragment matches any time left below ten seconds.
  EXPECT_GE(Count(statuses, "MB/s, 00:00:0"), 1) << ::testing::PrintToString(statuses);
  // The server's own log shows that UI was not even asked for and that the list came first.
  EXPECT_EQ(server.Requests(), (std::vector<std::string>{"GET /Android/Version_Android.txt HTTP/1.1",
                                                         "GET /Android/Res/Table HTTP/1.1"}));

  Tap();
  // One more frame, for the scene change asked for by the tap to take place.
  Frame();
  EXPECT_EQ(engine->Scenes().ActiveSceneName(), "Next");

  Launch(server.Url());
  ASSERT_TRUE(Settles());
  EXPECT_EQ(load->GetState(), State::Ready);
  EXPECT_TRUE(load->downloadFileList.empty());
  EXPECT_FLOAT_EQ(load->fill->fillAmount, 1);
  // Two requests from the first start and one from this one. The recorded mark b matches the list,
  // so Table is not fetched again.
  EXPECT_EQ(server.Requests().size(), 3u) << "only the list again";
}

TEST_F(BaseLoadTest, ADownloadCutOffHalfwayLeavesTheBundleInUseAndIsFetchedAgainNextStart) {
  if (!testsupport::Nginx::Installed()) GTEST_FAIL() << "nginx is missing: scripts/install-deps.sh installs it";
  // At 32 KB a second the new bundle takes about five seconds, which leaves ample time to stop the
  // server in the middle.
  const std::string old = Bundle(1000, 3), fresh = Bundle(160 * 1024, 4);
  std::ofstream(res / "Table", std::ios::binary) << old;
  std::ofstream(localList) << "Table:old\n";
  Serve(Versioned("Table:new\n"), {{"Table", fresh}});
  {
    // Lives only in this block, so it is gone before the second server starts on the same site.
    testsupport::Nginx slow(site, "32k");
    Start(slow);
    Launch(slow.Url());
    // Waits until more than 40 of the 160 KB have arrived, so that the cut falls inside the
    // transfer and not before it.
    ASSERT_TRUE(Until([this] { return load->Describe()["received"].get<std::int64_t>() > 40 * 1024; }));
    slow.Kill();
    ASSERT_TRUE(Settles());
    EXPECT_EQ(load->GetState(), State::Failed);
    EXPECT_EQ(load->text->GetText(), "Content update failed");
    EXPECT_TRUE(log.Contains("false 下载失败Table", engine::LogLevel::Error));
    // The old bundle and its old mark stay together. Had the mark changed to new without the file,
    // the next start would take the bundle for current.
    EXPECT_EQ(Read(res / "Table"), old);
    EXPECT_EQ(Read(localList), "Table:old\n");
    // The partly received data must not remain in the folder either.
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(res), {}), std::vector<fs::path>{res / "Table"});
  }
  testsupport::Nginx server(site);
  Start(server);
  Launch(server.Url());
  ASSERT_TRUE(Settles());
  EXPECT_EQ(load->GetState(), State::Ready);
  // The list still said old, so the difference is found again and the whole bundle is fetched from
  // the start.
  EXPECT_EQ(Read(res / "Table"), fresh);
  EXPECT_EQ(Read(localList), "Table:new\n\n");
}

TEST_F(BaseLoadTest, DamagedMissingOrOversizedBundlesAreRefusedAndTheOnesInUseStay) {
  if (!testsupport::Nginx::Installed()) GTEST_FAIL() << "nginx is missing: scripts/install-deps.sh installs it";
  const std::string whole = Bundle(4096, 5);
  // Each bundle but the last fails in its own way: UI is a page instead of an archive, Table is
  // cut in half, Audio is too large and Atlas is not on the server. ExchangeImg is whole and comes
  // last, so it also shows that earlier failures do not stop the rest.
  Serve(Versioned("UI:2\nTable:2\nAudio:2\nAtlas:2\nExchangeImg:2\n"),
        {{"UI", "<html>not found</html>"}, {"Table", whole.substr(0, whole.size() / 2)}, {"ExchangeImg", whole}});
  // Larger than a bundle may be: announced, refused before a byte is kept (a sparse file).
  const fs::path audio = site / "Android" / "Res" / "Audio";
  // The file has to exist before it can be resized; the resize then makes it one byte larger than
  // the limit without writing the content.
  std::ofstream(audio).close();
  fs::resize_file(audio, engine::resources::ResourceBundle::kMaxEntrySize + 1);
  std::string local;
  for (const char* name : {"UI", "Table", "Audio", "Atlas"}) {
    std::ofstream(res / name, std::ios::binary) << "old " << name;
    // Mark 1 here against 2 on the server, so that each of the four is due for an update.
    local += std::string(name) + ":1\n";
  }
  std::ofstream(localList) << local;
  testsupport::Nginx server(site);
  Start(server);

  Launch(server.Url());
  ASSERT_TRUE(Settles());
  EXPECT_EQ(load->GetState(), State::Failed);
  for (const char* name : {"UI", "Table", "Audio", "Atlas"}) {
    EXPECT_EQ(Read(res / name), std::string("old ") + name);
    EXPECT_TRUE(log.Contains(std::string("false 下载失败") + name, engine::LogLevel::Error)) << name;
  }
  // From Audio; the 404 below is from Atlas.
  EXPECT_TRUE(log.Contains("larger than"));
  EXPECT_TRUE(log.Contains("HTTP 404"));
  EXPECT_EQ(Read(res / "ExchangeImg"), whole) << "the whole one is taken all the same";
  // The four that failed keep mark 1 and will be tried again at the next start. Only ExchangeImg
  // is added.
  EXPECT_EQ(Read(localList), local + "ExchangeImg:2\n\n");
  std::vector<fs::path> left(fs::directory_iterator(res), {});
  // The four old bundles and the new one.
  EXPECT_EQ(left.size(), 5u) << "no part left behind";
}

TEST_F(BaseLoadTest, AListNamingFilesOutsideTheResourceFolderWritesNothing) {
  if (!testsupport::Nginx::Installed()) GTEST_FAIL() << "nginx is missing: scripts/install-deps.sh installs it";
  // The names try a parent folder, an absolute path, a subfolder, a backslash, two dots and a null
  // character. The length 6 is needed because the string would otherwise end at the null. UI is a
  // good name, yet it is not fetched either: one bad name refuses the whole list.
  Serve(Versioned("../saves.db:x\n/etc/passwd:y\nsub/UI:z\na\\b:w\n..:v\n" + std::string("a\0b:u\n", 6) + "UI:t\n"),
        {{"UI", Bundle(100, 6)}});
  // Placed where Res/../saves.db leads on the server, so a request for that name would succeed and
  // the test would notice the player's file being replaced.
  std::ofstream(site / "Android" / "saves.db") << "the server's";
  std::ofstream(data / "saves.db") << "the player's";
  testsupport::Nginx server(site);
  Start(server);

  Launch(server.Url());
  ASSERT_TRUE(Settles());
  EXPECT_EQ(load->GetState(), State::Failed);
  for (const char* named : {"\"../saves.db\"", "\"/etc/passwd\"", "\"sub/UI\"", "\"a\\\\b\"", "\"..\"", "\"a\\u0000b\""})
    EXPECT_TRUE(log.Contains(named, engine::LogLevel::Error)) << named;
  EXPECT_EQ(Read(data / "saves.db"), "the player's");
  EXPECT_TRUE(fs::is_empty(res));
  // No list was there before the start. The one made holds just these two lines and none of the
  // names from the server.
  EXPECT_EQ(Read(localList), "Marl\nDax\n");
  EXPECT_EQ(server.Requests().size(), 1u) << "only the list";
}

TEST_F(BaseLoadTest, AServerForAnotherApplicationVersionAsksForAnUpdateAndATapQuits) {
  if (!testsupport::Nginx::Installed()) GTEST_FAIL() << "nginx is missing: scripts/install-deps.sh installs it";
  // The version is not on the first line here, so it must be found wherever it stands, and UI,
  // listed before it, must not be fetched ahead of the check.
  Serve("UI:a\nVersion:9.9\nTable:b\n", {{"UI", Bundle(100, 7)}});
  testsupport::Nginx server(site);
  Start(server);
  Launch(server.Url());
  ASSERT_TRUE(Settles());
  EXPECT_EQ(load->GetState(), State::Version);
  EXPECT_EQ(load->text->GetText(), "Please update the game to the new version");
  EXPECT_TRUE(log.Contains("版本不一致 |版本 |9.9| |" + engine::Application::Version() + "|", engine::LogLevel::Error));
  EXPECT_TRUE(fs::is_empty(res));
  // The mismatch alone does not quit; the tap does, and the program stays in the update scene
  // meanwhile.
  EXPECT_FALSE(engine::Application::QuitRequested());
  Tap();
  EXPECT_TRUE(engine::Application::QuitRequested());
  EXPECT_EQ(engine->Scenes().ActiveSceneName(), "Update");
}

TEST_F(BaseLoadTest, AServerListThatCannotBeReadFails) {
  if (!testsupport::Nginx::Installed()) GTEST_FAIL() << "nginx is missing: scripts/install-deps.sh installs it";
  testsupport::Nginx server(site);
  Start(server);
  fs::create_directories(site / "big" / "Android");
  // More than 1 MiB of text under a valid version line, so that its size is the reason for the
  // refusal. Its own folder keeps it apart from the other cases.
  std::ofstream(site / "big" / "Android" / "Version_Android.txt") << Versioned(std::string(1 << 20, '#'));
  // Each address comes with a part of the reason the log must give. "onnect" leaves out the first
  // letter, so it matches with either capital or small c.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {testsupport::LocalServer::Unreachable(""), "onnect"},
      {server.Url("/nothing"), "HTTP 404"},
      {server.Url("/big"), "larger than"},
  };
  // Each round is a new start on the same data folder, and all of them have to end in the same
  // state and text, with only the logged reason differing.
  for (const auto& [url, reason] : cases) {
    Launch(url);
    ASSERT_TRUE(Settles()) << url;
    EXPECT_EQ(load->GetState(), State::Failed) << url;
    EXPECT_EQ(load->text->GetText(), "Content update failed");
    // The error names the full address of the list, built from the configured address and the
    // platform folder.
    EXPECT_TRUE(log.Contains("Marl_ WebDic Error " + url + "/Android/Version_Android.txt", engine::LogLevel::Error)) << url;
    EXPECT_TRUE(log.Contains(reason, engine::LogLevel::Error)) << url << " " << reason;
  }
  EXPECT_TRUE(fs::is_empty(res));
}

}  // namespace
