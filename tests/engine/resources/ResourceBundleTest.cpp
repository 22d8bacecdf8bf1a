/*
 * Checks that a resource bundle, a ZIP archive of named entries, is written, opened, read and
 * verified with the right refusals. The fixture puts bytes into files in a temporary folder, and
 * the tests open those files and compare both the results and the captured log. Well-formed
 * bundles come from BundleWriter, while archives with unsafe names or damaged data come from
 * testsupport::ZipBytes, because the writer refuses such names. A file that is not a whole archive
 * fails at Open, whereas a bad entry inside a whole archive fails only when it is read.
 */
#include "engine/core/App.h"
#include "engine/core/LogCapture.h"
#include "engine/resources/BundleWriter.h"
#include "engine/resources/ResourceBundle.h"
#include "tests/support/TempDir.h"
#include "tests/support/ZipBytes.h"

#include <gtest/gtest.h>

#include <fstream>

using engine::resources::BundleEntry;
using engine::resources::BundleWriter;
using engine::resources::Bytes;
using engine::resources::ResourceBundle;

namespace {

Bytes B(const std::string& text) { return {text.begin(), text.end()}; }

class BundleTest : public ::testing::Test {
 protected:
  engine::App app;
  testsupport::TempDir tmp;
  engine::LogCapture log;

  // The stream is a temporary, so it is flushed and closed at the end of its statement and the
  // file is complete before the path is returned. Binary mode keeps the bytes exactly as given.
  std::filesystem::path Put(const std::string& name, const std::string& bytes) {
    const auto path = tmp.Path() / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  // A failed write is recorded with EXPECT because ASSERT cannot be used in a function that
  // returns a value. An empty file is then left at the path, so the caller still gets a usable
  // path.
  std::filesystem::path PutBundle(const std::string& name, const std::vector<BundleEntry>& entries) {
    std::string error;
    auto bytes = BundleWriter::Write(entries, error);
    EXPECT_TRUE(bytes) << error;
    return Put(name, bytes ? std::string(bytes->begin(), bytes->end()) : "");
  }
};

TEST_F(BundleTest, WrittenEntriesComeBackByNameAndTheSameEntriesGiveTheSameBytes) {
  // The explicit lengths keep the NUL bytes that a plain C string conversion would stop at. The 18
  // bytes of Pic.png are 17 visible in the literal plus its terminating NUL.
  const std::vector<BundleEntry> entries = {
      {"UIGame.json", B("{\"name\": \"UIGame\"}"), true},
      {"Pic.png", B(std::string("\x89PNG\0\0 not really", 18)), false},
      {"TBL_X.txt", B(std::string("a\0b\x01", 4)), true},
  };
  std::string error;
  auto first = BundleWriter::Write(entries, error);
  auto second = BundleWriter::Write(entries, error);
  ASSERT_TRUE(first && second) << error;
  EXPECT_EQ(*first, *second);

  auto bundle = ResourceBundle::Open(Put("ui", std::string(first->begin(), first->end())), error);
  ASSERT_TRUE(bundle) << error;
  // Names come back in the order they were written, not sorted.
  EXPECT_EQ(bundle->EntryNames(), (std::vector<std::string>{"UIGame.json", "Pic.png", "TBL_X.txt"}));
  for (const BundleEntry& entry : entries) EXPECT_EQ(bundle->Read(entry.name), entry.bytes) << entry.name;
  EXPECT_FALSE(bundle->Read("Missing.json"));
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(BundleTest, TheWriterRefusesNamesThatClimbOutOrRepeat) {
  // "x/../../y.txt" goes down one folder and up two, so it ends outside even though it starts
  // inside.
  for (const std::string name : {"../up.txt", "/root.txt", "a\\b.txt", "x/../../y.txt", ""}) {
    std::string error;
    EXPECT_FALSE(BundleWriter::Write({{name, B("x"), true}}, error)) << name;
    EXPECT_FALSE(error.empty());
  }
  std::string error;
  EXPECT_FALSE(BundleWriter::Write({{"a.txt", B("1"), true}, {"a.txt", B("2"), true}}, error));
  // An empty list of entries is refused too.
  EXPECT_FALSE(BundleWriter::Write({}, error));
}

TEST_F(BundleTest, EntryNamesThatClimbOutAreNeverServed) {
  struct Case {
    std::string name;
    bool safe;
  };
  // Two dots count only as a whole path part, so "a..b.txt" is safe. A backslash is refused even
  // without dots, and "sub/.." is refused although it leads no higher than the bundle's own
  // folder.
  const std::vector<Case> cases = {
      {"Goods.png", true},       {"sub/Goods.png", true}, {"a..b.txt", true},     {"..", false},
      {"../Goods.png", false},   {"sub/../../x", false},  {"/etc/passwd", false}, {"sub\\..\\x", false},
      {"back\\slash.txt", false}, {"sub/..", false},
  };
  std::vector<std::pair<std::string, std::string>> entries;
  for (const Case& c : cases) {
    EXPECT_EQ(ResourceBundle::IsSafeEntryName(c.name), c.safe) << c.name;
    entries.emplace_back(c.name, "bytes of " + c.name);
  }
  std::string error;
  // Unsafe names do not stop the archive from opening; each is refused when it is read, so the
  // safe entries beside them stay available.
  auto bundle = ResourceBundle::Open(Put("evil", testsupport::ZipBytes(entries)), error);
  ASSERT_TRUE(bundle) << error;
  for (const Case& c : cases) {
    EXPECT_EQ(bundle->Read(c.name).has_value(), c.safe) << c.name;
    if (!c.safe) {
      EXPECT_TRUE(log.Contains("\"" + c.name + "\" climbs out of its folder", engine::LogLevel::Error)) << c.name;
    }
  }
  EXPECT_TRUE(log.Contains((tmp.Path() / "evil").string()));
}

TEST_F(BundleTest, TruncatedMissingOrNonZipFilesOpenNothingAndNameTheFile) {
  const auto good = PutBundle("good", {{"a.txt", B(std::string(3000, 'a')), true}, {"b.txt", B("bee"), true}});
  std::ifstream in(good, std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Cutting the last 5 bytes leaves the entries in place but breaks the record that ends a ZIP,
  // without which its directory cannot be located. The last path is never created.
  const std::vector<std::filesystem::path> bad = {
      Put("half", bytes.substr(0, bytes.size() / 2)),
      Put("tail_cut", bytes.substr(0, bytes.size() - 5)),
      Put("text", "this is not a zip archive at all"),
      Put("empty", ""),
      tmp.Path() / "missing",
  };
  for (const auto& file : bad) {
    std::string error;
    EXPECT_FALSE(ResourceBundle::Open(file, error)) << file;
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(log.Contains(file.string(), engine::LogLevel::Error)) << file;
  }
}

TEST_F(BundleTest, AnEntryWhoseBytesAreDamagedIsLoggedAndNotServed) {
  std::string zip = testsupport::ZipBytes({{"ok.txt", "fine"}, {"bad.txt", "original data"}});
  // The search finds the text only because ZipBytes stores entries uncompressed. One changed byte
  // leaves the archive's directory intact, so Open succeeds and the damage shows at Read.
  zip[zip.find("original")] = 'X';  // the stored bytes no longer match their checksum
  std::string error;
  auto bundle = ResourceBundle::Open(Put("damaged", zip), error);
  ASSERT_TRUE(bundle) << error;
  EXPECT_EQ(bundle->Read("ok.txt"), B("fine"));
  EXPECT_FALSE(bundle->Read("bad.txt"));
  EXPECT_TRUE(log.Contains("\"bad.txt\" is damaged", engine::LogLevel::Error));
}

// What a download must pass before it replaces a bundle: every entry the bundle would serve reads
// back whole; entries it would never serve do not count.
TEST_F(BundleTest, VerifyPassesOnlyArchivesWhoseServedEntriesReadBackWhole) {
  const auto good = PutBundle("good", {{"a.txt", B(std::string(300000, 'a')), true}, {"b.png", B("bee"), false}});
  std::ifstream in(good, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string damaged = testsupport::ZipBytes({{"ok.txt", "fine"}, {"bad.txt", "original data"}});
  damaged[damaged.find("original")] = 'X';
  // An empty string means the file passed; otherwise the string holds the reason.
  EXPECT_EQ(ResourceBundle::Verify(good), "");
  EXPECT_EQ(ResourceBundle::Verify(Put("climbing", testsupport::ZipBytes({{"../x", "never served"}, {"ok", "k"}}))), "");
  const std::vector<std::pair<std::filesystem::path, std::string>> bad = {
      {Put("half", bytes.substr(0, bytes.size() / 2)), "not a whole zip archive"},
      {Put("text", "<html>404</html>"), "not a whole zip archive"},
      {Put("damaged", damaged), "\"bad.txt\" is damaged"},
      {tmp.Path() / "missing", "not a whole zip archive"},
  };
  // Only part of the reason is matched, so the message may carry more text, but these phrases must
  // stay in it.
  for (const auto& [file, reason] : bad) EXPECT_NE(ResourceBundle::Verify(file).find(reason), std::string::npos) << file;
}

}  // namespace
