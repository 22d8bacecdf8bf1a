/*
 * Runs the real program with a time service that answers, one that cannot be reached and none at
 * all, and checks which clock the game then follows. The service is a child process that reports
 * its address on a pipe; a test writes that address into the settings file and only then starts
 * the program, which reads it at the start. The game's time in the dump is compared with this
 * machine's clock, give or take ten seconds. The last test moves the clock by script and checks
 * that malformed or excessive amounts are refused.
 */
#include "DecantFixture.h"

#include "tests/support/LocalServer.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <optional>

// POSIX leaves this declaration to the program. It is handed to posix_spawn so that the child gets
// this process's environment.
extern char** environ;

namespace {

// The real decant-timeserver on a free port, answering a day ahead of the device; stopped at the
// end.
class TimeService {
 public:
  // Returns once the address is read, the child closes its output or 10 seconds pass without a
  // byte. On failure the address stays empty, which the test must check before using it.
  TimeService() {
    int out[2];
    if (pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output becomes the write end of the pipe, and the child drops its copy
    // of the read end.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string binary = DECANT_TIMESERVER_BINARY;
    std::vector<std::string> args = {binary, "--port", "0", "--offset", "86400"};
    std::vector<char*> argv;
    // These pointers lead into the strings of `args`, so that list must be complete by now and
    // outlive the spawn call. The null after the loop marks the end of the arguments.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, binary.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held the write end open, a child that died early would never bring the end
    // of the stream, and the loop below would sit out its timeout.
    close(out[1]);
    // Its first line names the address once it listens.
    std::string line;
    char c = 0;
    // The line is read one byte at a time, and the limit of 10 seconds applies to each byte.
    pollfd p{out[0], POLLIN, 0};
    while (pid_ > 0 && poll(&p, 1, 10000) > 0 && read(out[0], &c, 1) == 1 && c != '\n') line += c;
    close(out[0]);
    const std::size_t at = line.find("http://");
    if (at != std::string::npos) url_ = line.substr(at);
  }
  ~TimeService() {
    // This guard matters: kill() with -1 would signal every process this user may signal, and with
    // 0 the whole process group.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    // Collects the ended child, so that no zombie process stays behind.
    waitpid(pid_, &status, 0);
  }
  const std::string& Url() const { return url_; }

 private:
  pid_t pid_ = -1;
  std::string url_;
};

// Headless runs of the program whose clock is checked against this machine's, in UTC.
class NetStartTest : public DecantTest {
 protected:
  // The zone from before the test, empty if TZ was not set. TearDown() needs the difference, to
  // either restore the value or remove the variable.
  std::optional<std::string> zone;
  void SetUp() override {
    if (const char* tz = std::getenv("TZ")) zone = tz;
    setenv("TZ", "UTC", 1);
  }
  void TearDown() override {
    if (zone)
      setenv("TZ", zone->c_str(), 1);
    else
      unsetenv("TZ");
  }
  // Must be called before Decant(). It replaces the whole settings file, so other settings written
  // earlier are lost.
  void PointAt(const std::string& url) {
    fs::create_directories(dir / "data");
    std::ofstream(dir / "data" / "settings.json") << nlohmann::json{{"timeUrl", url}}.dump();
  }
  static long long DeviceNow() { return static_cast<long long>(std::time(nullptr)); }
};

TEST_F(NetStartTest, WithTheTimeServiceRunningTheStartLogsASyncAndTheClockFollowsIt) {
  // Lives until the end of the test, so the service is still there throughout the program's run.
  TimeService service;
  ASSERT_FALSE(service.Url().empty()) << "decant-timeserver did not start";
  PointAt(service.Url());
  Outcome run = Decant("frames 2\nwait-net 20\ndump\n", "--verbose");  // the sync is a debug line
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("同步网络时间: "), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("isLocalTime:False"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("获取网络时间失败"), std::string::npos) << run.err;
  const auto time = Dumps(run.out).at(0)["time"];
  EXPECT_TRUE(time["synced"].get<bool>());
  // The service runs 86400 seconds ahead, so a clock that had stayed on device time would miss by
  // a whole day. The ten seconds allow for the time between the dump and this line.
  EXPECT_NEAR(time["now"].get<long long>(), DeviceNow() + 86400, 10);
}

TEST_F(NetStartTest, WithTheTimeServiceStoppedTheGamePlaysOnTheDeviceClock) {
  PointAt(testsupport::LocalServer::Unreachable());
  // The first dump shows the clock after the failed request; the second shows that a pour still
  // works afterwards.
  Outcome run = Decant("frames 2\nwait-net 20\ndump\nframes 320\ntap-bottle 1\ntap-bottle 2\nwait 2.5\ndump\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("获取网络时间失败"), std::string::npos) << run.err;
  const auto dumps = Dumps(run.out);
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_FALSE(dumps[0]["time"]["synced"].get<bool>());
  EXPECT_NEAR(dumps[0]["time"]["now"].get<long long>(), DeviceNow(), 10);
  EXPECT_EQ(dumps[1]["scene"], "Game");
  EXPECT_FALSE(dumps[1]["bottles"][2]["units"].empty()) << dumps[1].dump();
}

// A fresh machine names no time service: the start asks nobody, logs no error and plays on the
// device clock.
TEST_F(NetStartTest, WithNoTimeServiceSetTheStartAsksNothingAndLogsNoError) {
  // No PointAt() here, so the data folder holds no settings file from the test. --verbose is
  // needed to see the line about the missing service.
  Outcome run = Decant("frames 2\nwait-net 20\nframes 320\ndump\n", "--verbose");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err.find("[error]"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("Web失败"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("no time service is set"), std::string::npos) << run.err;
  const auto time = Dumps(run.out).at(0)["time"];
  EXPECT_FALSE(time["synced"].get<bool>());
  EXPECT_NEAR(time["now"].get<long long>(), DeviceNow(), 10);
}

TEST_F(NetStartTest, ClockMovesTheGameClockOnWithoutRunningFramesAndPacingIsDumped) {
  PointAt(testsupport::LocalServer::Unreachable());
  // The two dumps stand on either side of the hour's jump. The half second at the end only shows
  // that fractions are accepted.
  Outcome run = Decant("frames 2\nwait-net 20\ndump\nclock +3600\ndump\nclock +0.5\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto dumps = Dumps(run.out);
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_EQ(dumps[1]["frame"], dumps[0]["frame"]);
  const long long moved = dumps[1]["time"]["now"].get<long long>() - dumps[0]["time"]["now"].get<long long>();
  EXPECT_GE(moved, 3600);
  // The clock also runs in real time between the two dumps, hence the five seconds of slack.
  EXPECT_LE(moved, 3605);
  const auto pacing = dumps[1]["pacing"];
  ASSERT_EQ(pacing.size(), 3u) << pacing.dump();
  EXPECT_EQ(pacing["1"], (nlohmann::json{{"m_split", 30}, {"m_clickCount", 0}}));

  // Numbers beyond what the clocks and the wait can convert are refused like any bad line.
  for (const char* bad : {"clock 3600\n", "clock +\n", "clock +soon\n", "clock +-5\n", "clock\n", "wait-net 1 2\n",
                          "clock +1e308\n", "clock +315360001\n", "wait-net 1e300\n", "wait-net 3601\n"}) {
    Outcome refused = Decant(bad);
    EXPECT_EQ(refused.status, 2) << bad;
    // The message must quote the refused line without its newline, so the last character is cut
    // off: "clock +soon\n" is looked for as "clock +soon".
    EXPECT_NE(refused.err.find(std::string(bad).substr(0, std::string(bad).size() - 1)), std::string::npos)
        << refused.err;
  }
}

}  // namespace
