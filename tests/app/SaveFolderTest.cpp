// The data folder and the save store through the real program: a folder or store that cannot be
// used stops it before anything runs, with status 1, one message and every file left as it was;
// a second program on a folder in use stops while the first plays on; a disk that fills in play
// loses nothing already saved.
#include "DecantFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ReachableCopy.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iterator>
#include <map>
#include <thread>

namespace {

using testsupport::ChildOptions;
using testsupport::ChildProcess;

// Four times the developer key for the next level (F12 first: the developer panel enables it): a
// save at level 5.
constexpr const char* kToLevelFive =
    "frames 320\nkey F12\nframes 1\nkey D\nframes 1\nkey D\nframes 1\nkey D\nframes 1\nkey D\nframes 1\ndump\n";
constexpr const char* kShowLevel = "frames 320\ndump\n";

// Every file of a folder with its bytes.
using Snapshot = std::map<std::string, std::string>;

Snapshot Snap(const fs::path& folder) {
  Snapshot files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::stringstream bytes;
    bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
    files[entry.path().filename().string()] = bytes.str();
  }
  return files;
}

// The files of `before` are still in `folder` with the same bytes, nothing was moved aside, and
// with `exact` nothing was added either.
void ExpectUnchanged(const Snapshot& before, const fs::path& folder, bool exact = true) {
  const Snapshot now = Snap(folder);
  for (const auto& [name, bytes] : before) {
    auto it = now.find(name);
    if (it == now.end()) {
      ADD_FAILURE() << name << " is gone";
    } else {
      EXPECT_TRUE(it->second == bytes) << name << " changed";
    }
  }
  for (const auto& entry : now) {
    if (before.count(entry.first)) continue;
    EXPECT_FALSE(exact) << entry.first << " was added";
    EXPECT_EQ(entry.first.find("damaged"), std::string::npos) << entry.first;
  }
}

class SaveFolderTest : public DecantTest {
 protected:
  const fs::path data = dir / "data";

  // The program the children run: a copy any user reaches, wherever the checkout is.
  static void SetUpTestSuite() {
    program = new testsupport::ReachableCopy(DECANT_BINARY, fs::path(DECANT_SOURCE_DIR) / "assets");
  }
  static void TearDownTestSuite() {
    delete program;
    program = nullptr;
  }
  static testsupport::ReachableCopy* program;

  void SetUp() override {
    // A child running as another user must reach the folder and read the script.
    fs::permissions(dir, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  }

  std::vector<std::string> Args(const fs::path& script, const fs::path& dataDir) const {
    return {program->Program().string(), "--headless", "--data-dir", dataDir.string(), "--script", script.string()};
  }

  ChildProcess::Result Run(const std::string& script, const ChildOptions& options = {}) {
    return RunIn(data, script, options);
  }
  ChildProcess::Result RunIn(const fs::path& dataDir, const std::string& script, const ChildOptions& options = {}) {
    const fs::path file = dir / "script.txt";
    std::ofstream(file) << script;
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    return ChildProcess(Args(file, dataDir), options).Wait();
  }

  int Level(const ChildProcess::Result& run) {
    auto dumps = Dumps(run.out);
    EXPECT_FALSE(dumps.empty()) << run.err.substr(run.err.size() > 2000 ? run.err.size() - 2000 : 0);
    return dumps.empty() ? -1 : dumps.back()["level"].get<int>();
  }

  void MakeSaveAtLevelFive() {
    ChildProcess::Result run = Run(kToLevelFive);
    ASSERT_EQ(run.status, 0) << run.err.substr(run.err.size() > 2000 ? run.err.size() - 2000 : 0);
    ASSERT_EQ(Level(run), 5);
    ChildProcess::GiveToUnprivileged(data);
  }

  static void ExpectOneMessageNaming(const ChildProcess::Result& run, const std::string& path,
                                     const std::string& reason) {
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find(path), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(reason), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty()) << "nothing runs: " << run.out;
  }
};

TEST_F(SaveFolderTest, ADataFolderThatCannotBeCreatedOrIsAFileStopsWithStatusOne) {
  std::ofstream(dir / "file") << "not a folder";
  for (const fs::path& given : {dir / "file", dir / "file" / "sub"}) {
    ChildProcess::Result run = RunIn(given, kToLevelFive);
    ExpectOneMessageNaming(run, given.string(), "cannot create the data folder");
    std::stringstream bytes;
    bytes << std::ifstream(dir / "file").rdbuf();
    EXPECT_EQ(bytes.str(), "not a folder");
  }
}

testsupport::ReachableCopy* SaveFolderTest::program = nullptr;

// One way to make a good save at level 5 unusable for the program, and how to undo it.
struct Unusable {
  const char* name;
  std::function<void(const fs::path& data)> make;
  std::function<void(const fs::path& data)> undo;
  bool inFolder;       // the message names the folder, not the store file
  const char* reason;  // in the message
  ChildOptions options;
  bool needsRoot = false;  // the file must belong to another user
};

void Mode(const fs::path& path, fs::perms perms) { fs::permissions(path, perms); }
const fs::path kStore = "saves.db";
constexpr fs::perms kFileMode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                fs::perms::others_read;
constexpr fs::perms kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
constexpr fs::perms kFolderMode = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec;

void PrintTo(const Unusable& u, std::ostream* os) { *os << u.name; }

class UnusableSaveTest : public SaveFolderTest, public ::testing::WithParamInterface<Unusable> {};

TEST_P(UnusableSaveTest, StopsWithStatusOneNamingItAndLeavesEveryFileAsItWas) {
  const Unusable& c = GetParam();
  if (c.needsRoot && geteuid() != 0) GTEST_SKIP() << "making a file of another user needs root";
  MakeSaveAtLevelFive();
  const Snapshot before = Snap(data);

  c.make(data);
  ChildProcess::Result run = Run(kToLevelFive, c.options);
  c.undo(data);

  ExpectOneMessageNaming(run, (c.inFolder ? data : data / kStore).string(), c.reason);
  ExpectUnchanged(before, data);
  EXPECT_EQ(Level(Run(kShowLevel, {.unprivileged = c.options.unprivileged, .fileSizeLimit = std::nullopt})), 5)
      << "the save opens as it was once the folder is usable";
}

const ChildOptions kUnprivileged{.unprivileged = true, .fileSizeLimit = std::nullopt};

INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableSaveTest,
    ::testing::Values(
        Unusable{"ReadOnlyFolder", [](const fs::path& d) { Mode(d, fs::perms::owner_read | fs::perms::owner_exec); },
                 [](const fs::path& d) { Mode(d, kFolderMode); }, true, "Permission denied", kUnprivileged},
        Unusable{"ReadOnlyStore", [](const fs::path& d) { Mode(d / kStore, kReadOnly); },
                 [](const fs::path& d) { Mode(d / kStore, kFileMode); }, false, "read-only", kUnprivileged},
        Unusable{"StoreOfModeZero", [](const fs::path& d) { Mode(d / kStore, fs::perms::none); },
                 [](const fs::path& d) { Mode(d / kStore, kFileMode); }, false, "Permission denied", kUnprivileged},
        Unusable{"AnotherUsersPrivateStore",
                 [](const fs::path& d) {
                   ASSERT_EQ(chown((d / kStore).c_str(), 0, 0), 0);
                   Mode(d / kStore, fs::perms::owner_read | fs::perms::owner_write);
                 },
                 [](const fs::path& d) {
                   Mode(d / kStore, kFileMode);
                   ChildProcess::GiveToUnprivileged(d);
                 },
                 false, "Permission denied", kUnprivileged, true},
        // The store's shared-memory index is a folder, or another user's file: SQLite reads the
        // store and refuses every write.
        Unusable{"AFolderInPlaceOfTheIndex", [](const fs::path& d) { fs::create_directory(d / "saves.db-shm"); },
                 [](const fs::path& d) { fs::remove(d / "saves.db-shm"); }, false, "write check", {}},
        Unusable{"AnotherUsersIndex",
                 [](const fs::path& d) {
                   std::ofstream(d / "saves.db-shm") << "";
                   ASSERT_EQ(chown((d / "saves.db-shm").c_str(), 0, 0), 0);
                   Mode(d / "saves.db-shm", kReadOnly);
                 },
                 [](const fs::path& d) { fs::remove(d / "saves.db-shm"); }, false, "write check", kUnprivileged, true},
        // Too little room for the store's shared-memory index: 16 KB.
        Unusable{"DiskFullAtStart", [](const fs::path&) {}, [](const fs::path&) {}, false,
                 "cannot open the save store", ChildOptions{.fileSizeLimit = 16384}}),
    [](const ::testing::TestParamInfo<Unusable>& info) { return std::string(info.param.name); });

// True once process `pid` holds an exclusive whole-file lock (what the program takes on its data
// folder), as the kernel lists them.
bool HoldsFolderLock(pid_t pid) {
  std::ifstream locks("/proc/locks");
  for (std::string line; std::getline(locks, line);) {
    std::istringstream words(line);
    std::vector<std::string> w{std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
    if (w.size() > 4 && w[1] == "FLOCK" && w[3] == "WRITE" && w[4] == std::to_string(pid)) return true;
  }
  return false;
}

TEST_F(SaveFolderTest, ASecondProgramOnAFolderInUseStopsWithStatusOneAndTheFirstPlaysOn) {
  MakeSaveAtLevelFive();
  const Snapshot before = Snap(data);
  // The first reads its script from standard input, holding the folder while it waits.
  ChildProcess first({DECANT_BINARY, "--headless", "--data-dir", data.string(), "--script", "-"});
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!HoldsFolderLock(first.Pid()) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(HoldsFolderLock(first.Pid())) << "the first program never locked its data folder";

  ChildProcess::Result second = Run(kToLevelFive);
  ExpectOneMessageNaming(second, data.string(), "is in use by another decant");
  ExpectUnchanged(before, data, false);  // the first program's own log and index may be there

  first.Write("frames 320\nkey F12\nframes 1\nkey D\nframes 1\ndump\n");
  ChildProcess::Result played = first.Wait();
  EXPECT_EQ(played.status, 0) << played.err.substr(played.err.size() > 2000 ? played.err.size() - 2000 : 0);
  EXPECT_EQ(Level(played), 6);
  EXPECT_EQ(Level(Run(kShowLevel)), 6);
}

// The disk fills while playing (a file may grow to 32 KB: enough to start, not for every level
// change): the first failed write is logged once, play goes on, every write that succeeded stays
// saved, and what could not be written is reported at the end.
TEST_F(SaveFolderTest, ADiskThatFillsInPlayIsLoggedOnceAndKeepsWhatWasSaved) {
  MakeSaveAtLevelFive();
  std::string script = "frames 320\nkey F12\nframes 1\n";
  for (int i = 0; i < 20; ++i) script += "key D\nframes 1\n";
  ChildProcess::Result run = Run(script + "dump\n", ChildOptions{.fileSizeLimit = 32768});
  ASSERT_EQ(run.status, 0) << run.err.substr(run.err.size() > 2000 ? run.err.size() - 2000 : 0);
  EXPECT_EQ(Level(run), 25) << "play goes on in memory";
  std::size_t failures = 0;
  for (std::size_t at = 0; (at = run.err.find("cannot write", at)) != std::string::npos; ++at) ++failures;
  EXPECT_EQ(failures, 1u) << run.err;
  EXPECT_NE(run.err.find("could not be written and are lost"), std::string::npos) << run.err;

  const int saved = Level(Run(kShowLevel));
  EXPECT_GT(saved, 5) << "the writes before the disk filled are kept";
  EXPECT_LT(saved, 25);
}

}  // namespace
