/*
 * Covers the JSON form of a level list in both directions: levels written and read back must be
 * equal, and faulty text must be refused with an error that says which level is at fault. Read
 * returns false on failure, puts the reason in its error argument and leaves the output list
 * empty.
 */
#include "game/water/LevelJson.h"

#include <gtest/gtest.h>

namespace {

using Water::Level;
using Water::LevelJson;

TEST(LevelJsonTest, WriteThenReadGivesTheLevelsBack) {
  const std::vector<Level> levels = {
      {1, {{{0, 0, 1}}, {{1, 1, 0, 1}, 2}, {{}}}},
      {7, {{{2, 2, 2, 2}}}},
  };
  const std::string text = LevelJson::Write(levels);
  // A bottle hides units only where it says so: an old reader skips the key it does not know.
  EXPECT_NE(text.find(R"({"lv":1,"bottles":[{"colorIndexs":[0,0,1]},{"colorIndexs":[1,1,0,1],"hidden":2},)"),
            std::string::npos)
      << text;
  std::vector<Level> read;
  std::string error;
  ASSERT_TRUE(LevelJson::Read(text, read, error)) << error;
  EXPECT_EQ(read, levels);
}

TEST(LevelJsonTest, EmptyListAndEmptyBottle) {
  std::vector<Level> read;
  std::string error;
  ASSERT_TRUE(LevelJson::Read("[]", read, error));
  EXPECT_TRUE(read.empty());
  // An empty unit list still makes a bottle, here one with no units, and a key the reader does not
  // know ("extra") is passed over without an error.
  ASSERT_TRUE(LevelJson::Read(R"([{"lv":3,"bottles":[{"colorIndexs":[]}],"extra":1}])", read, error));
  ASSERT_EQ(read.size(), 1u);
  EXPECT_TRUE(read[0].bottles.at(0).colorIndexs.empty());
}

// A unit nested `depth` arrays deep.
std::string Nested(int depth) { return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']'); }

// Levels are counted from 1 by their place in the list, not by "lv": the second entry is "level 2"
// even when it is the number 5 or its "lv" cannot be read. Bottles are counted from 0. The first
// fault met is the one reported, so a bottle without units is named before the oversized index in
// the bottle after it.
TEST(LevelJsonTest, ErrorsNameTheLevel) {
  const std::pair<std::string, const char*> cases[] = {
      {"[{\"lv\":1,", "not valid JSON"},
      {"{\"lv\":1}", "not a level list"},
      {R"([{"lv":1,"bottles":[]}, 5])", "level 2: is not an object"},
      {R"([{"bottles":[]}])", "level 1: has no integer \"lv\""},
      {R"([{"lv":1.5,"bottles":[]}])", "level 1: has no integer \"lv\""},
      {R"([{"lv":1,"bottles":{}}])", "level 1: has no \"bottles\" array"},
      {R"([{"lv":1,"bottles":[]},{"lv":2,"bottles":[{"colorIndexs":[1,"x"]}]}])",
       "level 2: bottle 0 has a colour index that is not an integer: \"x\""},
      {R"([{"lv":1,"bottles":[{},{"colorIndexs":[99999999999]}]}])", "level 1: bottle 0 has no \"colorIndexs\" array"},
      {R"([{"lv":1,"bottles":[{"colorIndexs":[99999999999]}]}])", "level 1: bottle 0 has a colour index"},
      {R"([{"lv":1,"bottles":[{"colorIndexs":[0,0],"hidden":"1"}]}])", "level 1: bottle 0 has a \"hidden\" count that is not an integer"},
      {R"([{"lv":1,"bottles":[{"colorIndexs":[0,0],"hidden":1.5}]}])", "level 1: bottle 0 has a \"hidden\" count"},
      {R"([{"lv":1,"bottles":[]},{"lv":2,"bottles":[)", "level 2: not valid JSON"},
      // Numbers too large for a double, and nesting deep enough to exhaust the stack.
      {"[1e400]", "level 1: a number out of range"},
      {R"([{"lv":1,"bottles":[]},{"lv":1e400,"bottles":[]}])", "level 2: a number out of range"},
      {R"([{"lv":1,"bottles":[{"colorIndexs":[0,-1e400]}]}])", "level 1: a number out of range"},
      {R"([{"lv":1,"bottles":[]},{"lv":2,"bottles":[{"colorIndexs":[)" + Nested(90000) + "]}]}]",
       "level 2: nested deeper than"},
      {Nested(90000), "level 1: nested deeper than"},
      {R"([{"lv":1,"bottles":[],"extra":)" + Nested(90000) + "}]", "level 1: nested deeper than"},
  };
  for (const auto& [text, message] : cases) {
    // The list starts with one level in it, so the check for an empty list below shows that a
    // failed Read clears what the caller passed in.
    std::vector<Level> read = {Level{}};
    std::string error;
    EXPECT_FALSE(LevelJson::Read(text, read, error)) << text;
    // Each expected message is only a part of the error, so the wording around it may change
    // without breaking the case.
    EXPECT_NE(error.find(message), std::string::npos) << text << " -> " << error;
    EXPECT_TRUE(read.empty());
  }
}

TEST(LevelJsonTest, AUnitNestedWithinTheLimitIsNamedInFull) {
  std::vector<Level> read;
  std::string error;
  // Nested(20) is 20 opening and 20 closing brackets; all 40 characters must appear in the
  // message, while the far deeper cases above end in the nesting error instead.
  EXPECT_FALSE(LevelJson::Read(R"([{"lv":1,"bottles":[{"colorIndexs":[)" + Nested(20) + "]}]}]", read, error));
  EXPECT_NE(error.find("level 1: bottle 0 has a colour index that is not an integer: " + Nested(20)), std::string::npos)
      << error;
}

TEST(LevelJsonTest, AByteOrderMarkAtTheStartIsSkipped) {
  std::vector<Level> read;
  std::string error;
  // The mark is three bytes in UTF-8. A hex escape takes in every hex digit that follows it, so
  // the text after \xBF must not start with one; the bracket here ends the escape.
  ASSERT_TRUE(LevelJson::Read("\xEF\xBB\xBF[{\"lv\":4,\"bottles\":[]}]", read, error)) << error;
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].lv, 4);
}

}  // namespace
