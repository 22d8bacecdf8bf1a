// A content folder the program may not read, named with --assets or found beside the program,
// stops it with status 2 and a message naming the folder (it used to end in an uncaught
// filesystem error). Runs as the user `nobody` when the test runs as root, where modes do not
// stop it.
#include "DecantFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ReachableCopy.h"

#include <unistd.h>

namespace {

using testsupport::ChildOptions;
using testsupport::ChildProcess;

class ContentFolderTest : public DecantTest {
 protected:
  testsupport::ReachableCopy program{DECANT_BINARY, fs::path(DECANT_SOURCE_DIR) / "assets"};
  // Readable content inside a folder that only root enters, or, not running as root, nobody.
  const fs::path locked = dir / "locked";
  const fs::path content = locked / "content";

  void SetUp() override {
    fs::permissions(dir, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::create_directories(locked);
    fs::copy(program.Content(), content, fs::copy_options::recursive);
    std::ofstream(dir / "script.txt") << "frames 10\ndump\n";
    fs::permissions(dir / "script.txt", fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    fs::create_directories(dir / "data");
    ChildProcess::GiveToUnprivileged(dir / "data");
    fs::permissions(locked, geteuid() == 0 ? fs::perms::owner_all : fs::perms::none);
  }
  void TearDown() override { fs::permissions(locked, fs::perms::owner_all); }

  ChildProcess::Result Run(std::vector<std::string> extra) {
    std::vector<std::string> argv = {program.Program().string(), "--headless", "--data-dir", (dir / "data").string(),
                                     "--script", (dir / "script.txt").string()};
    argv.insert(argv.end(), extra.begin(), extra.end());
    return ChildProcess(argv, ChildOptions{.unprivileged = true, .fileSizeLimit = std::nullopt}).Wait();
  }
};

TEST_F(ContentFolderTest, AnUnreadableContentFolderStopsWithStatusTwoNamingIt) {
  struct Case {
    const char* name;
    fs::path named;  // the folder the message must name
    std::vector<std::string> extra;
  };
  // The default content: share/decant beside the program, a link into the locked folder.
  fs::remove_all(program.Content());
  fs::create_directory_symlink(content, program.Content());
  const Case cases[] = {
      {"--assets", content, {"--assets", content.string()}},
      {"found beside the program", program.Content(), {}},
  };
  for (const Case& c : cases) {
    ChildProcess::Result run = Run(c.extra);
    EXPECT_EQ(run.status, 2) << c.name << ": " << run.err;
    EXPECT_NE(run.err.find("cannot read the content folder " + c.named.string()), std::string::npos)
        << c.name << ": " << run.err;
    EXPECT_NE(run.err.find("Permission denied"), std::string::npos) << c.name << ": " << run.err;
    EXPECT_TRUE(run.out.empty()) << c.name;
  }
}

}  // namespace
