// What the program reads from outside is read only when it is a regular file, and only up to a
// size that fits what it can be: a device that never ends, a FIFO nobody writes to, a folder or
// an oversized file is refused at once, naming the file.
#include "DecantFixture.h"

#include <sys/stat.h>

namespace {

struct NotAFile {
  fs::path path;
  std::string reason;
};

class OutsideFilesTest : public DecantTest {
 protected:
  // Every kind of path the reader must refuse, made in `folder`.
  std::vector<NotAFile> Refused(const fs::path& folder) {
    fs::create_directories(folder);
    EXPECT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
    fs::create_directory(folder / "folder");
    std::ofstream(folder / "huge.json") << "";
    fs::resize_file(folder / "huge.json", 17 << 20);  // sparse: no disk is used
    return {{"/dev/zero", "is not a regular file"},
            {"/dev/urandom", "is not a regular file"},
            {folder / "fifo", "is not a regular file"},
            {folder / "folder", "is a folder, not a file"},
            {folder / "huge.json", "over the limit of 16 MiB"}};
  }
};

TEST_F(OutsideFilesTest, ALevelListThatIsNoRegularFileStopsWithStatusTwoNamingIt) {
  for (const NotAFile& c : Refused(dir / "levels")) {
    Outcome run = Decant("dump\n", "--levels " + c.path.string());
    EXPECT_EQ(run.status, 2) << c.path;
    EXPECT_NE(run.err.find("the level list " + c.path.string() + " "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty()) << c.path;
  }
}

TEST_F(OutsideFilesTest, ASettingsFileThatIsNoRegularFileIsReportedAndTheBuiltInSettingsServe) {
  const fs::path settings = dir / "data" / "settings.json";
  fs::create_directories(dir / "data");
  for (NotAFile c : Refused(dir / "made")) {
    if (c.reason.starts_with("over")) c.reason = "over the limit of 1 MiB";
    fs::remove(settings);
    fs::create_symlink(c.path, settings);
    Outcome run = Decant("frames 2\ndump\n");
    EXPECT_EQ(run.status, 0) << c.path << run.err;
    EXPECT_NE(run.err.find("settings file " + settings.string() + " "), std::string::npos) << c.path << ": " << run.err;
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << c.path << ": " << run.err;
    EXPECT_EQ(Dumps(run.out).size(), 1u) << c.path;
  }
}

}  // namespace
