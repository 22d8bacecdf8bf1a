/*
 * Runs WebClient requests against a local server and checks bodies, errors, limits and files on
 * disk. Requests progress when the App's loop steps, so most tests run frames until a request
 * reports that it is done; WaitIdle is the way to wait without frames. Server answers and time-out
 * settings are put in place before the request that depends on them. The caller's pointer keeps a
 * request alive, and downloads go through a ".part" file beside their target.
 */
#include "engine/core/App.h"
#include "engine/core/LogCapture.h"
#include "engine/net/WebClient.h"
#include "tests/support/GzipBytes.h"
#include "tests/support/LocalServer.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <tuple>

using namespace engine;
using engine::net::WebClient;
using engine::net::WebRequest;

namespace {

class WebClientTest : public ::testing::Test {
 protected:
  // Declared first so that the App exists before the client is fetched and is destroyed last.
  App app;
  testsupport::LocalServer server;
  WebClient& client = WebClient::Instance();

  void Frame() { app.Loop().Step(1.0 / 60.0); }
  // Returns false when the time runs out, so callers assert it before they read the result.
  bool Finish(const std::shared_ptr<WebRequest>& request, double seconds = 10) {
    return testsupport::FramesUntil([this] { Frame(); }, [&] { return request->IsDone(); }, seconds);
  }
};

TEST_F(WebClientTest, GetDeliversTheBodyInALaterFramesPoll) {
  server.Answer("/time", 200, "1700000000\n");
  auto request = client.Get(server.Url("/time"));
  EXPECT_FALSE(request->IsDone());
  ASSERT_TRUE(Finish(request));
  EXPECT_TRUE(request->Succeeded());
  EXPECT_EQ(request->Status(), 200);
  EXPECT_EQ(request->Text(), "1700000000\n");
  EXPECT_EQ(request->Error(), "");
  EXPECT_EQ(client.InFlight(), 0u);
}

// Looks for the library among the files mapped into this process, which shows loading at run time
// as well as linking.
bool WebLibraryLoaded() {
  std::ifstream maps("/proc/self/maps");
  std::stringstream text;
  text << maps.rdbuf();
  return text.str().find("libcurl") != std::string::npos;
}

// A session that never goes online never maps libcurl and the libraries it brings. Checked in a
// fresh process of its own (other tests here load it).
TEST(WebLibrary, LoadsAtTheFirstRequestNotAtStartOrWithTheClient) {
  // The threadsafe style starts the test binary anew for the child; a plain fork would inherit a
  // library that an earlier test had loaded.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const bool atStart = WebLibraryLoaded();
        App app;
        testsupport::LocalServer server;
        server.Answer("/time", 200, "1");
        WebClient& client = WebClient::Instance();
        const bool withClient = WebLibraryLoaded();
        auto request = client.Get(server.Url("/time"));
        const bool atRequest = WebLibraryLoaded();
        testsupport::FramesUntil([&] { app.Loop().Step(1.0 / 60.0); }, [&] { return request->IsDone(); }, 10);
        std::fprintf(stderr, "start %d client %d request %d ok %d\n", atStart, withClient, atRequest, request->Succeeded());
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "start 0 client 0 request 1 ok 1");
}

TEST_F(WebClientTest, FormPostSendsTheFieldsEncodedInOrder) {
  server.Answer("/form", 200, "ok");
  auto request = client.PostForm(server.Url("/form"), {{"name", "Ana & Bo"}, {"score", "=100%"}, {"名", "水"}});
  ASSERT_TRUE(Finish(request));
  EXPECT_TRUE(request->Succeeded());
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0].method, "POST");
  // Spaces become %20 rather than +, a value's own = and & are escaped, and other text is encoded
  // byte by byte as UTF-8.
  EXPECT_EQ(server.Requests()[0].body, "name=Ana%20%26%20Bo&score=%3D100%25&%E5%90%8D=%E6%B0%B4");
}

TEST_F(WebClientTest, HttpErrorStatusesAndAnUnreachablePortAreFailures) {
  server.Answer("/gone", 404, "not here");
  server.Answer("/broken", 500, "oops");
  struct Case {
    std::string url;
    long status;
    // "onnect" matches the word with either a capital or a small c; status 0 means that no HTTP
    // reply came.
    std::string error;  // a part of it
  };
  const std::vector<Case> cases = {
      {server.Url("/gone"), 404, "HTTP 404"},
      {server.Url("/broken"), 500, "HTTP 500"},
      {testsupport::LocalServer::Unreachable(), 0, "onnect"},
  };
  for (const Case& c : cases) {
    auto request = client.Get(c.url);
    ASSERT_TRUE(Finish(request)) << c.url;
    EXPECT_FALSE(request->Succeeded()) << c.url;
    EXPECT_EQ(request->Status(), c.status) << c.url;
    EXPECT_NE(request->Error().find(c.error), std::string::npos) << c.url << ": " << request->Error();
  }
}

TEST_F(WebClientTest, AServerThatNeverAnswersTimesOutWithoutHoldingUpFrames) {
  server.Hold("/silent");
  app.GetSettings().Set(WebClient::kTimeoutSetting, "0.5");
  auto request = client.Get(server.Url("/silent"));
  const auto start = std::chrono::steady_clock::now();
  int frames = 0;
  ASSERT_TRUE(testsupport::FramesUntil([&] { Frame(), ++frames; }, [&] { return request->IsDone(); }));
  const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_FALSE(request->Succeeded());
  EXPECT_NE(request->Error().find("timed out"), std::string::npos) << request->Error();
  // The bound sits a little under the 0.5 s limit to allow for timer rounding.
  EXPECT_GE(took, 0.45);
  // A poll that waited on the network would use up the half second in very few frames.
  EXPECT_GT(frames, 50);  // frames ran all along
}

TEST_F(WebClientTest, ATimeoutBelowAMillisecondStillEndsTheRequest) {
  // Truncated to 0 ms it would mean no limit at all to the web library.
  server.Hold("/silent");
  // 0.0004 s is 0.4 ms, which whole milliseconds would cut to 0.
  app.GetSettings().Set(WebClient::kTimeoutSetting, "0.0004");
  auto request = client.Get(server.Url("/silent"));
  ASSERT_TRUE(Finish(request, 5)) << "the request still ran after 5 s";
  EXPECT_NE(request->Error().find("timed out"), std::string::npos) << request->Error();
}

TEST_F(WebClientTest, AReplyPastItsCapStopsThereCountingTheDecodedBytes) {
  timeserver::HttpResponse endless;  // 16 MiB in slow pieces: as good as endless within a test
  // 16 MiB in 64 KiB pieces makes 256 pieces, and 10 ms between them adds up to about 2.5 s.
  // Finishing within the 2 s allowed below therefore shows that the transfer was cut short.
  endless.body = std::string(16 << 20, '7');
  endless.chunk = 64 * 1024;
  endless.chunkPauseMs = 10;
  server.Answer("/endless", endless);
  timeserver::HttpResponse bomb;  // 53 KiB on the wire, 8 MiB once inflated
  // The compressed size is below the 1 MiB cap, so only counting inflated bytes can refuse this
  // reply.
  bomb.body = testsupport::GzipOfRepeats(8 << 20);
  bomb.contentEncoding = "gzip";
  server.Answer("/bomb", bomb);
  server.Answer("/small", 200, std::string(1000, 'x'));
  struct Case {
    std::string path;
    std::int64_t cap;
    bool fits;
  };
  // The two small cases pin the edge: a reply of exactly the cap passes, one byte more fails.
  for (const Case& c : std::vector<Case>{{"/endless", 256, false},
                                         {"/bomb", 1 << 20, false},
                                         {"/small", 1000, true},
                                         {"/small", 999, false}}) {
    const auto start = std::chrono::steady_clock::now();
    auto request = client.Get(server.Url(c.path), c.cap);
    ASSERT_TRUE(Finish(request, 5)) << c.path << " still ran after 5 s";
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 2) << c.path;
    // The count stays within the cap even on failure, so the excess is not taken in first and
    // rejected later.
    EXPECT_LE(request->ReceivedBytes(), c.cap) << c.path;
    if (c.fits) {
      EXPECT_TRUE(request->Succeeded()) << c.path << ": " << request->Error();
      EXPECT_EQ(request->Text().size(), 1000u);
    } else {
      EXPECT_FALSE(request->Succeeded()) << c.path;
      EXPECT_EQ(request->Error(), "the reply is larger than " + std::to_string(c.cap) + " bytes")
          << c.path;
    }
  }
}

TEST_F(WebClientTest, ATimeoutSettingThatIsNotSecondsIsReportedAndTheDefaultServes) {
  server.Answer("/time", 200, "1");
  for (const char* bad : {"soon", "0", "-3", "nan"}) {
    app.GetSettings().Set(WebClient::kConnectTimeoutSetting, bad);
    LogCapture log;
    auto request = client.Get(server.Url("/time"));
    // Checked before any frame runs, so the setting is read and reported within Get itself.
    EXPECT_TRUE(log.Contains("netConnectTimeout", LogLevel::Error)) << bad;
    ASSERT_TRUE(Finish(request));
    EXPECT_TRUE(request->Succeeded()) << bad;
  }
}

TEST_F(WebClientTest, ADownloadReportsProgressAndItsBytesArriveWhole) {
  std::string bytes(256 * 1024, '\0');
  // The pattern repeats every 251 bytes, which does not divide the 16 KiB piece size, so lost or
  // swapped pieces would change the content.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 31 % 251);
  timeserver::HttpResponse slow;
  slow.body = bytes;
  slow.contentType = "application/octet-stream";
  // 16 pieces with 15 ms between them spread the body over many frames, so that some frame sees
  // progress between 0 and 1.
  slow.chunk = 16 * 1024;
  slow.chunkPauseMs = 15;
  server.Answer("/bundle.zip", slow);
  testsupport::TempDir tmp;
  const auto file = tmp.Path() / "bundle.zip";

  auto request = client.Download(server.Url("/bundle.zip"), file);
  std::vector<float> seen;
  // Progress is read after each step, so the last value is the one seen when the request finished,
  // which must be 1.
  ASSERT_TRUE(testsupport::FramesUntil([&] { Frame(), seen.push_back(request->Progress()); },
                                       [&] { return request->IsDone(); }));
  ASSERT_TRUE(request->Succeeded()) << request->Error();
  EXPECT_EQ(request->ReceivedBytes(), static_cast<std::int64_t>(bytes.size()));
  EXPECT_EQ(request->ExpectedBytes(), static_cast<std::int64_t>(bytes.size()));
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](float p) { return p > 0 && p < 1; }));
  EXPECT_EQ(seen.back(), 1.0f);
  std::stringstream written;
  written << std::ifstream(file, std::ios::binary).rdbuf();
  EXPECT_EQ(written.str(), bytes);
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".part"));
  // A download's body goes to the file and is not kept as text as well.
  EXPECT_EQ(request->Text(), "");
}

TEST_F(WebClientTest, AFailedDownloadLeavesNoFileAndAnUnwritableOneFailsInTheNextPoll) {
  testsupport::TempDir tmp;
  const auto file = tmp.Path() / "missing.zip";
  auto missing = client.Download(server.Url("/missing.zip"), file);
  ASSERT_TRUE(Finish(missing));
  EXPECT_FALSE(missing->Succeeded());
  EXPECT_TRUE(std::filesystem::is_empty(tmp.Path()));

  // The parent folder does not exist, so the file cannot be opened. The failure still waits for
  // the next frame, so callers see the request pending first, as with any other.
  auto nowhere = client.Download(server.Url("/missing.zip"), tmp.Path() / "no" / "such" / "folder.zip");
  EXPECT_FALSE(nowhere->IsDone());
  Frame();
  EXPECT_TRUE(nowhere->IsDone());
  EXPECT_NE(nowhere->Error().find("cannot write"), std::string::npos) << nowhere->Error();
}

TEST_F(WebClientTest, ARequestNobodyHoldsIsCancelled) {
  server.Hold("/silent");
  testsupport::TempDir tmp;
  // Both returned pointers are dropped at once. The requests still count as in flight until the
  // next frame notices and cancels them, and the download leaves no partial file.
  client.Get(server.Url("/silent"));
  client.Download(server.Url("/silent"), tmp.Path() / "file");
  EXPECT_EQ(client.InFlight(), 2u);
  Frame();
  EXPECT_EQ(client.InFlight(), 0u);
  EXPECT_TRUE(std::filesystem::is_empty(tmp.Path()));
}

TEST_F(WebClientTest, WaitIdleBlocksUntilTheTransfersAreDoneWithoutRunningFrames) {
  server.Answer("/time", 200, "1");
  auto request = client.Get(server.Url("/time"));
  EXPECT_TRUE(client.WaitIdle(10));
  EXPECT_TRUE(request->Succeeded());
  EXPECT_EQ(app.GetTime().FrameCount(), 0);

  server.Hold("/silent");
  auto silent = client.Get(server.Url("/silent"));
  // Running out of time only ends the wait; the request itself stays pending.
  EXPECT_FALSE(client.WaitIdle(0.2));
  EXPECT_FALSE(silent->IsDone());
}

// What was at `file` (or nothing) is left as it was by a download that does not pass.
TEST_F(WebClientTest, ADownloadOverItsLimitOrRefusedByItsCheckLeavesTheOldFileAndNoPart) {
  server.Answer("/big", 200, std::string(64 * 1024, 'x'));
  server.Answer("/small", 200, "new bytes");
  testsupport::TempDir tmp;
  const auto file = tmp.Path() / "bundle";
  // An existing file shows that a failed download neither truncates nor removes what was there.
  std::ofstream(file) << "old bytes";
  auto read = [&] {
    std::stringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
  };
  std::vector<std::filesystem::path> vetted;
  // The check returns its reason for refusing, which becomes the request's error; an empty string
  // lets the file through.
  auto refuse = [&](const std::filesystem::path& part) {
    vetted.push_back(part);
    return std::string("not a bundle");
  };
  WebClient::DownloadRules limited, refused;
  limited.maxBytes = 1000;
  refused.vet = refuse;
  const std::vector<std::tuple<std::string, WebClient::DownloadRules, std::string>> cases = {
      {"/big", limited, "larger than 1000 bytes"},
      {"/small", refused, "not a bundle"},
  };
  for (const auto& [path, rules, error] : cases) {
    auto request = client.Download(server.Url(path), file, rules);
    ASSERT_TRUE(Finish(request)) << path;
    EXPECT_FALSE(request->Succeeded()) << path;
    EXPECT_NE(request->Error().find(error), std::string::npos) << request->Error();
    EXPECT_EQ(read(), "old bytes") << path;
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".part")) << path;
  }
  // One call only: the size-limited case has no check set at this point, and its rules were copied
  // into the list, so the vet given to limited below does not reach it.
  ASSERT_EQ(vetted.size(), 1u);
  EXPECT_EQ(vetted[0], file.string() + ".part") << "the check sees the whole body beside its target";

  limited.vet = [](const std::filesystem::path&) { return std::string(); };
  auto passed = client.Download(server.Url("/small"), file, limited);
  ASSERT_TRUE(Finish(passed));
  EXPECT_TRUE(passed->Succeeded()) << passed->Error();
  // Only a download that passes both limit and check replaces the old content.
  EXPECT_EQ(read(), "new bytes");

  auto get = client.Get(server.Url("/big"), 1000);
  ASSERT_TRUE(Finish(get));
  EXPECT_FALSE(get->Succeeded());
  EXPECT_NE(get->Error().find("larger than 1000 bytes"), std::string::npos) << get->Error();
  // A reply over its cap exposes no partial text.
  EXPECT_EQ(get->Text(), "");
}

// A download may take longer than the time-out while bytes keep coming; one that stalls ends.
TEST_F(WebClientTest, ADownloadFailsWhenItStallsNotWhenItTakesLong) {
  timeserver::HttpResponse slow;
  slow.body = std::string(40 * 1024, 'b');
  slow.chunk = 1024;
  // 40 pieces at 35 ms exceed the 1 s time-out set below, so a limit on the whole transfer would
  // fail this one.
  slow.chunkPauseMs = 35;  // about 1.4 s in all
  server.Answer("/slow", slow);
  server.Hold("/silent");
  app.GetSettings().Set(WebClient::kTimeoutSetting, "1");
  testsupport::TempDir tmp;
  auto steady = client.Download(server.Url("/slow"), tmp.Path() / "slow");
  auto stalled = client.Download(server.Url("/silent"), tmp.Path() / "silent");
  // Both run side by side, so the steady transfer must not keep the stalled one from timing out.
  ASSERT_TRUE(testsupport::FramesUntil([this] { Frame(); }, [&] { return steady->IsDone() && stalled->IsDone(); }, 20));
  EXPECT_TRUE(steady->Succeeded()) << steady->Error();
  EXPECT_FALSE(stalled->Succeeded());
  EXPECT_FALSE(std::filesystem::exists(tmp.Path() / "silent"));
}

}  // namespace
