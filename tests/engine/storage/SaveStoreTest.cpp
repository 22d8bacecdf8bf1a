/*
 * Checks a key-value save store kept in SQLite, in memory and on disk. The first tests cover
 * values, kinds, defaults and deletion; the file tests close and reopen stores, damage their
 * bytes, or make writes fail, and then compare what is left in the folder. Two outcomes are kept
 * apart: a damaged file is moved aside and replaced by a fresh store, while a file that merely
 * cannot be written is refused and left as it was. Many tests depend on scopes, since leaving a
 * block closes the store, ends the log capture or lifts the write limit.
 */
#include "engine/core/App.h"
#include "engine/core/LogCapture.h"
#include "engine/storage/SaveStore.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using engine::LogCapture;
using engine::LogLevel;
using engine::SaveStore;

namespace {

// Opens a store file that must open.
std::unique_ptr<SaveStore> Open(const std::filesystem::path& file) {
  std::string error;
  auto store = SaveStore::OpenFile(file, error);
  EXPECT_TRUE(store) << error;
  return store;
}

// Finds the databases that were moved aside, by testing for the prefix with rfind at position 0.
// Their "-wal" and "-shm" companions share that prefix and are left out, so the count is one per
// damaged store. The order is whatever the directory gives.
std::vector<std::filesystem::path> AsideFiles(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::string name = entry.path().filename().string();
    if (name.rfind(std::string(SaveStore::kFileName) + ".damaged-", 0) == 0 && name.find("-wal") == std::string::npos &&
        name.find("-shm") == std::string::npos) {
      found.push_back(entry.path());
    }
  }
  return found;
}

// A file that cannot be opened reads as an empty string, so callers that need it to exist must
// check for that.
std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteAll(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Every value kind at its awkward ends: range limits, negative zero, a text with a NUL inside
// and non-ASCII letters.
void WriteSamples(SaveStore& store) {
  store.SetInt("min", std::numeric_limits<std::int32_t>::min());
  store.SetInt("max", std::numeric_limits<std::int32_t>::max());
  store.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
  store.SetFloat("big", std::numeric_limits<float>::max());
  store.SetFloat("negzero", -0.0f);
  // The length of 13 covers 12 bytes of text and the literal's terminating NUL, so the value has a
  // NUL at its end as well as inside.
  store.SetString("text", std::string("a\0b \xE6\xB0\xB4 \xF0\x9F\x92\xA7", 13));
  store.SetString("empty", "");
}

void ExpectSamples(const SaveStore& store) {
  // The defaults passed here differ from every stored value, so a lost key cannot pass for a kept
  // one.
  EXPECT_EQ(store.GetInt("min", 7), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(store.GetInt("max", 7), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(store.GetFloat("tiny", 7), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(store.GetFloat("big", 7), std::numeric_limits<float>::max());
  // -0.0f compares equal to 0.0f, so only the sign bit shows that the sign was kept.
  EXPECT_TRUE(std::signbit(store.GetFloat("negzero", 7)));
  EXPECT_EQ(store.GetString("text", "x"), std::string("a\0b \xE6\xB0\xB4 \xF0\x9F\x92\xA7", 13));
  EXPECT_EQ(store.GetString("empty", "x"), "");
  // An empty string is a stored value, not a missing key.
  EXPECT_TRUE(store.HasKey("empty"));
}

TEST(SaveStore, KeepsEveryKindExactly) {
  auto store = SaveStore::OpenInMemory();
  WriteSamples(*store);
  ExpectSamples(*store);
}

TEST(SaveStore, MissingOrOtherKindReadsTheDefault) {
  auto store = SaveStore::OpenInMemory();
  EXPECT_EQ(store->GetInt("none", 5), 5);
  EXPECT_EQ(store->GetFloat("none", 2.5f), 2.5f);
  EXPECT_EQ(store->GetString("none", "def"), "def");
  EXPECT_FALSE(store->HasKey("none"));

  // A key holds one value of one kind, and reading it as another kind gives the default instead of
  // converting. That is why the text "3" below reads as -1 through GetInt.
  store->SetInt("k", 3);
  EXPECT_EQ(store->GetFloat("k", 9.f), 9.f);
  EXPECT_EQ(store->GetString("k", "def"), "def");
  store->SetString("k", "3");  // a write of another kind replaces the kind
  EXPECT_EQ(store->GetInt("k", -1), -1);
  EXPECT_EQ(store->GetString("k", "def"), "3");
  EXPECT_TRUE(store->HasKey("k"));
}

TEST(SaveStore, DeletesOneKeyOrAll) {
  auto store = SaveStore::OpenInMemory();
  store->SetInt("a", 1);
  store->SetFloat("b", 2);
  store->SetString("c", "3");
  EXPECT_TRUE(store->DeleteKey("a"));
  // Deleting a key that does not exist counts as success.
  EXPECT_TRUE(store->DeleteKey("never"));
  EXPECT_FALSE(store->HasKey("a"));
  EXPECT_TRUE(store->HasKey("b"));
  EXPECT_TRUE(store->DeleteAll());
  EXPECT_FALSE(store->HasKey("b"));
  EXPECT_FALSE(store->HasKey("c"));
}

TEST(SaveStore, InstallsAsTheAppsService) {
  engine::App app;
  SaveStore& store = SaveStore::InstallInMemory(app);
  EXPECT_EQ(&app.Service<SaveStore>(), &store);
  EXPECT_FALSE(store.IsPersistent());
}

class SaveStoreFile : public ::testing::Test {
 protected:
  testsupport::TempDir dir;
  std::filesystem::path File() const { return dir.Path() / SaveStore::kFileName; }
};

TEST_F(SaveStoreFile, ValuesAndDeletionsSurviveReopening) {
  {
    auto store = Open(File());
    ASSERT_TRUE(store->IsPersistent());
    WriteSamples(*store);
    store->SetInt("gone", 1);
    store->SetInt("max", 0);
    store->SetInt("max", std::numeric_limits<std::int32_t>::max());
    store->DeleteKey("gone");
  }
  auto store = Open(File());
  ExpectSamples(*store);
  EXPECT_FALSE(store->HasKey("gone"));
}

TEST_F(SaveStoreFile, InstallFileCreatesTheFolderAndTheFile) {
  engine::App app;
  std::string error;
  // Neither "nested" nor "data" exists yet, so the whole chain of folders has to be created.
  SaveStore* store = SaveStore::InstallFile(app, dir.Path() / "nested" / "data", error);
  ASSERT_TRUE(store) << error;
  EXPECT_EQ(&app.Service<SaveStore>(), store);
  EXPECT_TRUE(store->IsPersistent());
  store->SetInt("x", 1);
  EXPECT_TRUE(std::filesystem::exists(dir.Path() / "nested" / "data" / SaveStore::kFileName));
}

// A damaged file is kept under a new name, the error is logged, and a fresh store works and
// persists from then on.
void ExpectMovedAsideAndFresh(const std::filesystem::path& dir, const std::string& damaged) {
  // The capture must start before the store opens, because the damage is logged during opening.
  LogCapture log;
  {
    auto store = Open(dir / SaveStore::kFileName);
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_TRUE(log.Contains("is damaged", LogLevel::Error));
    // A missing key shows that the new store is empty and took nothing over from the damaged one.
    EXPECT_FALSE(store->HasKey("level"));
    store->SetInt("level", 9);
  }
  auto aside = AsideFiles(dir);
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadAll(aside[0]), damaged);
  // The store above is closed by now, so the 9 can only come from the replacement file on disk.
  EXPECT_EQ(Open(dir / SaveStore::kFileName)->GetInt("level", 0), 9);
}

TEST_F(SaveStoreFile, FileThatIsNotADatabaseIsMovedAside) {
  const std::string garbage = "this is not a database, just some text long enough to look like a header...";
  WriteAll(File(), garbage);
  ExpectMovedAsideAndFresh(dir.Path(), garbage);
}

// A store of many entries, closed (so everything is in the main file).
void FillStore(const std::filesystem::path& file) {
  auto store = Open(file);
  // The values alone take 2000 * 40 = 80000 bytes, more than nineteen pages of 4096, so the pages
  // damaged by the tests exist.
  for (int i = 0; i < 2000; ++i) store->SetString("key" + std::to_string(i), std::string(40, 'v'));
}

// Overwrites the inside of one page of the database file with garbage.
std::string DamagePage(const std::filesystem::path& file, std::size_t page) {
  // Pages count from 1, so page 2 is bytes 4096 to 8191, and bytes 4112 to 8191 are overwritten
  // after its first 16 are skipped. The damaged content is returned so that the caller can compare
  // it with the file moved aside.
  std::string bytes = ReadAll(file);
  EXPECT_GT(bytes.size(), page * 4096);
  for (std::size_t i = (page - 1) * 4096 + 16; i < page * 4096; ++i) bytes[i] = static_cast<char>(0xA5);
  WriteAll(file, bytes);
  return bytes;
}

TEST_F(SaveStoreFile, DatabaseFailingItsIntegrityCheckIsMovedAside) {
  FillStore(File());
  // Page 1 with the database header stays intact, so the file still looks like a database and only
  // a check of its content finds the damage.
  ExpectMovedAsideAndFresh(dir.Path(), DamagePage(File(), 2));
}

TEST_F(SaveStoreFile, DamagedDatabaseIsMovedAsideWithItsLogUntouched) {
  // The state a killed writer leaves: the main file and a log holding the last commit.
  FillStore(File());
  const std::filesystem::path crashed = dir.Path() / "crashed";
  std::filesystem::create_directories(crashed);
  {
    auto store = Open(File());
    store->SetString("zzz", "the last commit");
    // Both files are copied while the store is open, because SQLite folds the log into the main
    // file and removes it when the last connection closes.
    std::filesystem::copy_file(File(), crashed / SaveStore::kFileName);
    std::filesystem::copy_file(File().string() + "-wal", (crashed / SaveStore::kFileName).string() + "-wal");
  }
  const std::string damaged = DamagePage(crashed / SaveStore::kFileName, 5);
  // The log is read before the store is opened, since opening could change or remove it.
  const std::string log = ReadAll((crashed / SaveStore::kFileName).string() + "-wal");
  ASSERT_FALSE(log.empty());

  ExpectMovedAsideAndFresh(crashed, damaged);
  auto aside = AsideFiles(crashed);
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadAll(aside[0].string() + "-wal"), log);
}

TEST_F(SaveStoreFile, MovingAsideNeverOverwritesAnEarlierDamagedFile) {
  for (const std::string garbage : {"first damaged file .............................................",
                                    "second damaged file ............................................"}) {
    WriteAll(File(), garbage);
    LogCapture log;
    // The returned store is a temporary and closes at once, so the next round can overwrite the
    // fresh file with new garbage.
    Open(File());
  }
  auto aside = AsideFiles(dir.Path());
  ASSERT_EQ(aside.size(), 2u);
  std::vector<std::string> contents{ReadAll(aside[0]), ReadAll(aside[1])};
  // Directory order is unspecified, so the contents are sorted; "first" then comes before
  // "second".
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents[0].rfind("first", 0), 0u);
  EXPECT_EQ(contents[1].rfind("second", 0), 0u);
}

TEST_F(SaveStoreFile, UnusableFolderIsReportedAndNoStoreIsInstalled) {
  // A plain file stands where the folder should be, so the folder cannot be created. The file
  // itself must survive the attempt.
  WriteAll(dir.Path() / "blocker", "a file where the data folder should be");
  engine::App app;
  std::string error;
  EXPECT_FALSE(SaveStore::InstallFile(app, dir.Path() / "blocker", error));
  EXPECT_NE(error.find((dir.Path() / "blocker").string()), std::string::npos) << error;
  EXPECT_FALSE(app.FindService<SaveStore>());
  EXPECT_EQ(ReadAll(dir.Path() / "blocker"), "a file where the data folder should be");
}

// Every write to a file fails while this lives, as on a full disk: the process's file size limit
// is 0 (and the signal that raises is ignored).
class FullDisk {
 public:
  // The signal is ignored before the limit drops, because its default action ends the process;
  // once it is ignored, a write past the limit just returns an error.
  FullDisk() : oldHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit none = old_;
    // Only the soft limit is lowered. The hard limit stays, so the destructor can raise the soft
    // one again without special rights.
    none.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    // Undone in reverse order: the limit goes back first, so no write can raise the signal once
    // the old handler is in place.
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  // A copy would restore the limit and the handler a second time, possibly in the middle of
  // another test.
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  void (*oldHandler_)(int);
  rlimit old_{};
};

// Sorted, so that two listings of the same folder compare equal whatever order the directory
// gives.
std::vector<std::string> FolderNames(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A write that fails in play keeps its change; the next write that succeeds commits it with its
// own. Only the first failure is logged.
TEST_F(SaveStoreFile, FailedWritesAreLoggedOnceKeptAndCommittedWithTheNextWrite) {
  {
    auto store = Open(File());
    store->SetInt("level", 5);
    store->SetString("gone", "deleted while the disk is full");
    LogCapture log;
    {
      FullDisk full;
      EXPECT_FALSE(store->SetInt("level", 6));
      EXPECT_FALSE(store->SetFloat("cash", 2.5f));
      EXPECT_FALSE(store->DeleteKey("gone"));
      // The store that failed to write still answers with the new value, though the file holds the
      // old one.
      EXPECT_EQ(store->GetInt("level"), 6);
      EXPECT_TRUE(store->HasUnsaved());
    }
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("cannot write", LogLevel::Error));
    // A second store on the same file sees only what was committed, hence 5 and not 6.
    EXPECT_EQ(Open(File())->GetInt("level"), 5) << "nothing was committed while the disk was full";

    // This one write also commits the three held changes: level 6, cash 2.5 and the deletion of
    // "gone".
    EXPECT_TRUE(store->SetInt("step", 3));
    EXPECT_FALSE(store->HasUnsaved());
    EXPECT_EQ(log.ErrorCount(), 1);
  }
  auto store = Open(File());
  EXPECT_EQ(store->GetInt("level"), 6);
  EXPECT_EQ(store->GetFloat("cash"), 2.5f);
  EXPECT_FALSE(store->HasKey("gone"));
  EXPECT_EQ(store->GetInt("step"), 3);
}

TEST_F(SaveStoreFile, AFailedDeleteAllIsKeptAndChangesStillUnsavedAtCloseAreReported) {
  {
    auto store = Open(File());
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    {
      FullDisk full;
      LogCapture log;
      EXPECT_FALSE(store->DeleteAll());
      EXPECT_FALSE(store->SetInt("c", 3));
    }
    // The held changes are committed in their order: the deletion removes "a" and "b", and "c",
    // set after it, survives.
    EXPECT_TRUE(store->SetInt("d", 4));
  }
  {
    auto store = Open(File());
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_EQ(store->GetInt("c"), 3);
    EXPECT_EQ(store->GetInt("d"), 4);

    FullDisk full;
    LogCapture log;
    store->SetInt("e", 5);
    // The store is closed by hand while the limit and the capture are still active. Locals are
    // destroyed in reverse order, so at the end of the block both would be gone before the store
    // closed, and "e" would be written after all.
    store.reset();
    EXPECT_TRUE(log.Contains("1 unsaved change(s) could not be written and are lost", LogLevel::Error));
  }
  EXPECT_FALSE(Open(File())->HasKey("e"));
}

// A store that cannot be opened for writing (here the disk is full) is reported and neither moved
// aside nor replaced: the folder holds the same files with the same bytes afterwards.
TEST_F(SaveStoreFile, AStoreThatCannotBeWrittenAtStartIsReportedAndLeftAsItWas) {
  // The first round starts from a saved store and the second from an empty folder, where a failed
  // open must leave no new file behind.
  for (const bool saved : {true, false}) {
    std::filesystem::remove_all(dir.Path() / "data");
    std::filesystem::create_directories(dir.Path() / "data");
    const std::filesystem::path file = dir.Path() / "data" / SaveStore::kFileName;
    if (saved) Open(file)->SetInt("level", 5);
    const std::vector<std::string> names = FolderNames(dir.Path() / "data");
    const std::string bytes = saved ? ReadAll(file) : "";

    std::string error;
    std::unique_ptr<SaveStore> store;
    {
      // The limit covers only the opening, so the checks below work with a normal disk.
      FullDisk full;
      store = SaveStore::OpenFile(file, error);
    }
    EXPECT_FALSE(store) << "saved: " << saved;
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_EQ(FolderNames(dir.Path() / "data"), names) << "saved: " << saved;
    if (!saved) continue;
    // Comparing inside EXPECT_TRUE keeps a failure from printing the binary content of both files.
    EXPECT_TRUE(ReadAll(file) == bytes) << "the save changed";
    EXPECT_EQ(Open(file)->GetInt("level"), 5) << "with room again, the save opens as it was";
  }
}

}  // namespace

// SQLite opens a store whose shared-memory index it cannot write (a folder of that name here;
// one owned by another user does the same) and reads it, but every write fails: caught at open.
TEST_F(SaveStoreFile, AStoreWhoseIndexCannotBeWrittenIsRefusedAtOpen) {
  Open(File())->SetInt("level", 5);
  // The store above is already closed and SQLite has removed its own index file, so the name is
  // free for a folder. The listing taken next includes that folder, which must still be there
  // after the refusal.
  std::filesystem::create_directory(File().string() + "-shm");
  const std::vector<std::string> names = FolderNames(dir.Path());
  const std::string bytes = ReadAll(File());
  std::string error;
  EXPECT_FALSE(SaveStore::OpenFile(File(), error));
  EXPECT_NE(error.find(File().string()), std::string::npos) << error;
  EXPECT_EQ(FolderNames(dir.Path()), names);
  EXPECT_TRUE(ReadAll(File()) == bytes) << "the save changed";
  // With the folder gone the index can be created again, and the saved value shows that the
  // refusal cost nothing.
  std::filesystem::remove(File().string() + "-shm");
  EXPECT_EQ(Open(File())->GetInt("level"), 5);
}
