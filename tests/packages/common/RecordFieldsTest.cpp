/*
 * Turns JSON objects into typed records and checks both ways of doing so: ReadRecord fills a
 * DataGameType or throws at a bad member, while CheckRecord returns a list of faults, each with a
 * field and a problem text. The second test puts the same bad texts through both, so the two have
 * to agree on the field to blame. Nothing needs a running engine here.
 */
#include "packages/common/table/DataGameCfg.h"
#include "packages/common/table/RecordFields.h"

#include <gtest/gtest.h>

using Common::Table::DataGameType;
using Common::Table::enType;
using nlohmann::json;

namespace {

TEST(RecordFields, EveryKindOfFieldIsReadFromItsMember) {
  // The integer 1 in "li_d" is taken as a double, and "extra", which matches no field, is passed
  // over by ReadRecord although CheckRecord would report it.
  DataGameType d;
  Common::ReadRecord(json::parse(R"({"id": 7, "str": "ä text", "dou": 2.5, "bo": true, "en": 3,
      "li_i": [1, -2], "li_d": [0.5, 1], "li_b": [true, false], "li_e": [4, 0], "li_s": ["a", ""], "extra": 1})"),
                     d);
  EXPECT_EQ(d.id, 7);
  EXPECT_EQ(d.str, "ä text");
  EXPECT_EQ(d.dou, 2.5);
  EXPECT_TRUE(d.bo);
  EXPECT_EQ(d.en, enType::en_3);
  EXPECT_EQ(d.li_i, (std::vector<std::int32_t>{1, -2}));
  EXPECT_EQ(d.li_d, (std::vector<double>{0.5, 1}));
  EXPECT_EQ(d.li_b, (std::vector<bool>{true, false}));
  EXPECT_EQ(d.li_e, (std::vector<enType>{enType::en_4, enType::en_0}));
  EXPECT_EQ(d.li_s, (std::vector<std::string>{"a", ""}));
  EXPECT_EQ(d.Only_Key(), "7");
}

TEST(RecordFields, AMemberOfTheWrongKindIsRefusedNamingItsField) {
  struct Case {
    std::string member;
    std::string field;
  };
  // 3000000000 is a whole number but lies above the 32-bit maximum of 2147483647, so it counts as
  // the wrong kind. A bad element is blamed on its whole list, without an index.
  const std::vector<Case> cases = {
      {R"("id": "7")", "id"},          {R"("id": 1.5)", "id"},         {R"("id": 3000000000)", "id"},
      {R"("str": 5)", "str"},           {R"("str": null)", "str"},      {R"("dou": "2")", "dou"},
      {R"("bo": 1)", "bo"},             {R"("en": "en_1")", "en"},      {R"("li_i": [1, "2"])", "li_i"},
      {R"("li_i": 3)", "li_i"},         {R"("li_b": [0])", "li_b"},     {R"("li_s": [1])", "li_s"},
  };
  for (const Case& c : cases) {
    DataGameType d;
    try {
      Common::ReadRecord(json::parse("{" + c.member + "}"), d);
      ADD_FAILURE() << c.member << " was accepted";
    } catch (const Common::RecordError& e) {
      EXPECT_EQ(e.Field(), c.field) << c.member;
    }
    // A text with one member also yields faults for the missing fields, so the wanted fault is
    // searched for instead of expected alone.
    const auto faults = Common::CheckRecord<DataGameType>(json::parse("{" + c.member + "}"));
    EXPECT_TRUE(std::any_of(faults.begin(), faults.end(), [&](const auto& f) { return f.field == c.field && f.problem.find("wants") == 0; }))
        << c.member;
  }
  DataGameType d;
  EXPECT_THROW(Common::ReadRecord(json::array(), d), std::invalid_argument);
  EXPECT_THROW(Common::ReadRecord(json(nullptr), d), std::invalid_argument);
}

TEST(RecordFields, ToolsHearOfMissingAndUnknownMembersButTextsMayBeLeftOut) {
  const auto faults = Common::CheckRecord<DataGameType>(json::parse(R"({"id": 1, "dou": 1, "bo": true, "en": 0,
      "li_i": [], "li_d": [], "li_b": [], "li_e": [], "tpyo": 2})"));
  std::vector<std::string> fields;
  for (const auto& f : faults) fields.push_back(f.field + ": " + f.problem);
  // "str" is a text and may be left out; "li_s" is a list and may not.
  EXPECT_EQ(fields, (std::vector<std::string>{"li_s: is missing", "tpyo: is not a field of this table"}));
}

}  // namespace
