/*
 * Checks the text form of a version list, the test for names that may be downloaded, and the time
 * strings of BaseLoad. Everything is called as a static function on literal input, so no engine or
 * fixture is needed. Most checks run over tables of input and result, with the input added to the
 * failure message.
 */
#include "packages/resframe/BaseLoad.h"
#include "packages/resframe/VersionList.h"

#include <gtest/gtest.h>

using MarlResFrame::BaseLoad;
using MarlResFrame::VersionList;

namespace {

using Entries = std::vector<VersionList::Entry>;

TEST(VersionListTest, LinesSplitAtColonsWithEmptyPiecesDroppedAndShortLinesIgnored) {
  struct Case {
    std::string text;
    Entries entries;
  };
  // "::UI::a:extra" splits into "", "", "UI", "", "a" and "extra"; without the empty pieces the
  // first two left are the name and value. "UI:" keeps a single piece and so gives no entry.
  const std::vector<Case> cases = {
      {"Marl\nDax\n", {}},                                     // a fresh local list
      {"UI:a\r\nTable:b\r\n", {{"UI", "a"}, {"Table", "b"}}},  // a carriage return ends no value
      {"Table\nUI:a", {{"UI", "a"}}},                          // no ":", and no final line break
      {"::UI::a:extra\n", {{"UI", "a"}}},                      // empty pieces dropped, the rest ignored
      {"UI:\n:a\n\n\r\n", {}},
      {"UI:a\nUI:b\n", {{"UI", "a"}, {"UI", "b"}}},  // both kept: the reader takes the first
      {" UI : a \n", {{" UI ", " a "}}},              // nothing else is trimmed
      {"Version:1.0.0\nUI:a\n", {{"Version", "1.0.0"}, {"UI", "a"}}},
  };
  for (const Case& c : cases) EXPECT_EQ(VersionList::Parse(c.text), c.entries) << c.text;
}

TEST(VersionListTest, AListIsWrittenOneLinePerEntryInItsOrder) {
  // UI stands before Table although it sorts after it, so a writer that sorted the names would
  // fail here.
  const MarlResFrame::PathHelper::VersionDic list{{std::string("UI"), std::string("a")},
                                                  {std::string("Table"), std::string("b")}};
  EXPECT_EQ(VersionList::Format(list), "UI:a\nTable:b\n");
  EXPECT_EQ(VersionList::Parse(VersionList::Format(list)), (Entries{{"UI", "a"}, {"Table", "b"}}));
}

TEST(VersionListTest, OnlyPlainFileNamesCanBeDownloaded) {
  for (const char* name : {"UI", "Table", "ExchangeImg", "a..b", ".hidden", "Ui-2"}) EXPECT_TRUE(VersionList::IsFileName(name)) << name;
  // The explicit length 3 keeps the NUL inside the last name; built from the bare literal, the
  // string would end at "a".
  for (const std::string& name : std::vector<std::string>{"", ".", "..", "../saves.db", "/etc/passwd", "sub/UI", "a\\b",
                                                           "..\\x", std::string("a\0b", 3)})
    EXPECT_FALSE(VersionList::IsFileName(name)) << name;
}

TEST(VersionListTest, TimesAreHoursMinutesAndSecondsAndUnknownWhileThereIsNoSpeed) {
  // 3725 is 1 * 3600 + 2 * 60 + 5. Hours are not wrapped at 24 and grow past two digits, and a
  // negative time counts as zero.
  const std::vector<std::pair<std::int64_t, std::string>> times = {
      {0, "00:00:00"}, {59, "00:00:59"}, {61, "00:01:01"}, {3725, "01:02:05"}, {35999, "09:59:59"},
      {36000, "10:00:00"}, {90000, "25:00:00"}, {360000, "100:00:00"}, {-5, "00:00:00"}};
  for (const auto& [seconds, text] : times) EXPECT_EQ(BaseLoad::FormatTime(seconds), text) << seconds;
  // The amount left comes first, then the speed: 10 at 2 takes 5 seconds. A negative amount is as
  // unknown as a zero speed.
  EXPECT_EQ(BaseLoad::TimeLeft(10, 0), "--:--:--");
  EXPECT_EQ(BaseLoad::TimeLeft(-1, 2), "--:--:--");
  EXPECT_EQ(BaseLoad::TimeLeft(10, 2), "00:00:05");
  // The quotient is 1e21 seconds, more than 64 bits hold; the expected text is exactly
  // 1,000,000,000 seconds.
  EXPECT_EQ(BaseLoad::TimeLeft(1e12, 1e-9), "277777:46:40") << "capped, not overflowed";
}

}  // namespace
