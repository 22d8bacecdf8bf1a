/*
 * Checks the asset packer by building, checking, packing, unpacking and publishing a throwaway
 * copy of the table sources, both through AssetPacker::Build and through PackCli::Run. A case
 * typically puts the sources back, breaks or edits one, runs the tool, and then compares fault
 * messages, exit codes and the files on disk. Three exit codes are told apart: kExitOk,
 * kExitFaults for a source that breaks a rule, and kExitBadInput for a command line or input file
 * that cannot be used. Because the cases share one folder layout through the fixture, the order of
 * restoring, editing and running matters within a case.
 */
#include "engine/core/App.h"
#include "engine/core/Application.h"
#include "engine/scene/Assets.h"
#include "packages/common/util/TextScrambler.h"
#include "packages/common/util/Utils.h"
#include "tests/support/TempDir.h"
#include "tools/pack/AssetPacker.h"
#include "tools/pack/PackCli.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <sstream>

namespace fs = std::filesystem;
using nlohmann::ordered_json;

namespace {

// A copy of the shipped table sources in an assets folder of its own, which a case may break.
class PackTest : public ::testing::Test {
 public:
  // Must stay declared before `assets`, whose initialiser calls tmp.Path(); members are built in
  // the order they are declared and destroyed in reverse, so the folder also outlives `app`.
  testsupport::TempDir tmp;
  fs::path assets = tmp.Path() / "assets";
  engine::App app;

  void SetUp() override {
    Restore();
    app.AddService(std::make_unique<engine::Assets>(assets));
  }
  // Removes the tables folder first because fs::copy without an overwrite option fails on files
  // that already exist. The parent is made explicitly since fs::copy creates only the last folder
  // of its target. Only `tables` is put back: what a build wrote beside it stays.
  void Restore() const {
    fs::remove_all(assets / "tables");
    fs::create_directories(assets);
    fs::copy(fs::path(DECANT_SOURCE_DIR) / "assets" / "tables", assets / "tables", fs::copy_options::recursive);
  }
  fs::path Source(const std::string& table) const { return assets / "tables" / (table + ".json"); }
  // Throws if the source is not valid JSON, so a case reads the document before it breaks the
  // text. The ordered type keeps the members in the order of the file.
  ordered_json Read(const std::string& table) const { return ordered_json::parse(std::ifstream(Source(table))); }
  // The stream is a temporary, closed at the end of the statement, so the text is on disk before
  // the packer next reads it.
  void Write(const std::string& table, const ordered_json& doc) const { std::ofstream(Source(table)) << doc.dump(1); }
  // For texts that a JSON document cannot hold, such as a truncated one or a number out of range.
  void WriteText(const std::string& table, const std::string& text) const { std::ofstream(Source(table)) << text; }
  // Runs the packer with its second argument false; the cases that expect files on disk pass true.
  // The order of the faults is kept, as ExpectRefused looks at the first.
  std::vector<std::string> Messages() {
    std::vector<std::string> messages;
    for (const pack::Fault& f : pack::AssetPacker::Build(assets, false).faults) messages.push_back(f.Message());
    return messages;
  }
  // Opens in binary so that scrambled tables and bundles compare byte for byte. A missing or empty
  // file gives an empty string, not an error.
  static std::string Slurp(const fs::path& path) {
    std::stringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
  }
};

// The baseline for the broken cases: as the untouched copy gives no message, the first message
// after an edit comes from that edit. Comparing with an empty list, not testing for emptiness,
// prints the messages on failure.
TEST_F(PackTest, TheShippedSourcesPassEveryRule) { EXPECT_EQ(Messages(), std::vector<std::string>{}); }

// Checks the sources and expects the first message to start with the path of `file` followed by
// `expected`, and the command line to refuse them too.
void ExpectRefused(PackTest& t, const std::string& what, const fs::path& file, const std::string& expected) {
  // A plain function and not a member, which is why the fixture's members are public. The ASSERT
  // below guards front() on an empty list; it leaves this function only, so the caller's loop goes
  // on to its next case.
  const std::vector<std::string> messages = t.Messages();
  ASSERT_FALSE(messages.empty()) << what;
  EXPECT_EQ(messages.front().substr(0, file.string().size()), file.string()) << what;
  // Compares only as many characters as `expected` has, so a case may stop where the parser's own
  // words begin, as the "does not parse: " one does.
  EXPECT_EQ(messages.front().substr(file.string().size(), expected.size()), expected) << what << "\n" << messages.front();
  EXPECT_EQ(pack::PackCli::Run({"check", t.assets.string()}, std::cout, std::cerr), pack::kExitFaults) << what;
}

TEST_F(PackTest, EachKindOfBrokenSourceIsRefusedNamingTheFileTheRecordAndTheField) {
  struct Case {
    std::string what, table;
    std::function<void(ordered_json&)> edit;
    std::string expected;  // the whole message after the file's path
  };
  // The edits index records from 0 while the messages name them by key: d[0] is record "1". The
  // repeated key shows the difference, as d[3] is given id 2 and is then reported as "2". AB_1 is
  // an object instead of an array, so its edit goes by member name.
  const std::vector<Case> cases = {
      {"a repeated key", "TBL_ExchangeOrder", [](ordered_json& d) { d[3]["id"] = 2; },
       ": record \"2\": field \"id\": the key is given to an earlier record too"},
      {"a field of the wrong kind", "TBL_ExchangeCard", [](ordered_json& d) { d[0]["price"] = "1000"; },
       ": record \"1\": field \"price\": wants a whole number, not \"1000\""},
      {"a missing field", "TBL_Audio", [](ordered_json& d) { d[1].erase("volume"); },
       ": record \"2\": field \"volume\": is missing"},
      {"a misspelt field", "TBL_Server", [](ordered_json& d) { d[0]["url"] = "x"; },
       ": record \"1\": field \"url\": is not a field of this table"},
      {"an order step that takes no time", "TBL_ExchangeOrder", [](ordered_json& d) { d[2]["time"] = 0; },
       ": record \"3\": field \"time\": must be above 0, not 0"},
      {"no card prize, so a zero largest card need", "TBL_ExchangeCard",
       [](ordered_json& d) {
         // Changes every prize of this type, since a single one left would keep the largest need
         // above 0. The fault concerns the table as a whole, so its message names a field but no
         // record.
         for (auto& prize : d)
           if (prize["moneyType"] == 3) prize["moneyType"] = 2;
       },
       ": field \"need\": the largest need of the Card prizes is 0 (there is no Card prize); the reward stages divide by it"},
      {"a zero need", "TBL_ExchangeCard", [](ordered_json& d) { d[1]["need"] = 0; },
       ": record \"2\": field \"need\": must be above 0, not 0"},
      {"a currency without cards", "TBL_ExchangeCurrency", [](ordered_json& d) { d[2]["cards"] = ordered_json::array(); },
       ": record \"3\": field \"cards\": lists no cards; the card selector needs at least one"},
      {"a card without a picture", "TBL_ExchangeCurrency", [](ordered_json& d) { d[4]["cards"].push_back(42); },
       ": record \"5\": field \"cards\": card 42 has no picture in TBL_CardRes"},
      {"reward levels that overlap", "TBL_RewardCash", [](ordered_json& d) { d[2]["level"] = d[1]["level"]; },
       ": record \"3\": field \"level\": level 11 overlaps the record before, which starts at 11; records go up by level"},
      {"reward levels that leave a gap", "TBL_RewardCash", [](ordered_json& d) { d[0]["level"] = 2; },
       ": record \"1\": field \"level\": the first record must start at level 1, not 2: levels below it have no record"},
      {"reward stages out of order", "TBL_RewardCard", [](ordered_json& d) { d[3]["stage"] = 0.4; },
       ": record \"4\": field \"stage\": stage 0.4 overlaps the record before, which starts at 0.5; records go up by stage"},
      {"a bonus range upside down", "TBL_RewardCash", [](ordered_json& d) { d[4]["level_reward_plus_min"] = 2; },
       ": record \"5\": field \"level_reward_plus_min\": must be at most the maximum (1), not 2"},
      {"a server row the game reads", "TBL_Server", [](ordered_json& d) { d.erase(2); },
       ": record \"3\": field \"Key\": is missing: the game reads the content base (1), the time service (2) and the "
       "link page (3)"},
      {"a pacing record under another number", "AB_1", [](ordered_json& d) { d["2"]["Key"] = 9; },
       ": record \"2\": field \"Key\": is 9, not the member name"},
  };
  for (const Case& c : cases) {
    // Without this the previous case's broken table would still be there, and its fault could come
    // first in the list.
    Restore();
    ordered_json doc = Read(c.table);
    c.edit(doc);
    Write(c.table, doc);
    ExpectRefused(*this, c.what, Source(c.table), c.expected);
  }
  Restore();
  // The text stops inside its first record, so there is no key to name it by; the message gives
  // the position, counted from 1 and marked with "#".
  WriteText("TBL_RewardCash", "[{\"key\": \"1\",");
  ExpectRefused(*this, "does not parse", Source("TBL_RewardCash"), ": record \"#1\": does not parse: ");
  Restore();
  // This table is a folder of numbered pictures, not a JSON file, hence the folder as the path and
  // an expected text that starts with "/".
  std::ofstream(assets / "tables" / "TBL_CardRes" / "3.png") << "not a png";
  ExpectRefused(*this, "a card picture that is no picture", assets / "tables" / "TBL_CardRes",
                "/: record \"3\": field \"data\": is not a picture the game can read");
}

// Sources that would throw mid-parse (a number too large for a double) or exhaust the stack in
// the checks (nesting 90,000 deep) are one fault naming the file, the record and the field, for
// every command that reads them; a packaged table that is no regular file, or unscrambles to
// such a text, is a bad input file.
TEST_F(PackTest, ASourceThatWouldThrowOrExhaustTheStackIsOneFaultNamingItsPlace) {
  // The brackets balance, so the text is well-formed JSON and its depth is the only thing to
  // refuse.
  const std::string deep = std::string(90000, '[') + std::string(90000, ']');
  struct Case {
    std::string value, expected;
  };
  for (const Case& c : std::vector<Case>{{"1e400", "a number out of range"}, {deep, "nested deeper than 64"}}) {
    Restore();
    // Written as text because 1e400 is beyond the largest double, about 1.8e308, and could not
    // pass through a document. The first record is sound, so the message has to place the fault in
    // the second, "#2", and not merely in the file.
    WriteText("TBL_ExchangeCurrency", R"([{"id": 1, "country_code": "", "symbol": "$", "ratio": 1, "cards": [1]},
                                          {"id": 2, "country_code": "DE", "symbol": "€", "ratio": )" + c.value +
                                          R"(, "cards": [1]}])");
    const std::string message = Source("TBL_ExchangeCurrency").string() + ": record \"#2\": field \"ratio\": does not parse: " + c.expected;
    // `check` and `build` read the whole folder and `pack` a single source; all three must give
    // the same message and exit code.
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"check", assets.string()}, {"build", assets.string()},
          {"pack", Source("TBL_ExchangeCurrency").string(), (tmp.Path() / "out.txt").string()}}) {
      std::ostringstream out, err;
      EXPECT_EQ(pack::PackCli::Run(command, out, err), pack::kExitFaults) << command[0] << ": " << err.str();
      EXPECT_EQ(err.str().substr(0, message.size()), message) << command[0];
    }
  }
  fs::create_directory(tmp.Path() / "folder");
  const fs::path deepTable = tmp.Path() / "deep.txt";
  // Scrambled with the real table key, so that unpacking gets past the unscrambling and meets the
  // nesting itself.
  std::ofstream(deepTable, std::ios::binary) << Common::TextScrambler::ScrambleUtf8(deep, Common::Utils::TableKey());
  // /dev/zero never reaches an end, so reading it until end of file would not return; it has to be
  // turned down as no regular file.
  for (const std::string& in : {(tmp.Path() / "folder").string(), std::string("/dev/zero"), deepTable.string()}) {
    std::ostringstream out, err;
    EXPECT_EQ(pack::PackCli::Run({"unpack", in, (tmp.Path() / "plain.json").string()}, out, err), pack::kExitBadInput) << in;
    EXPECT_NE(err.str().find(in), std::string::npos) << err.str();
  }
}

TEST_F(PackTest, ABuildWritesWhatChangedAndNothingTheSecondTime) {
  auto first = pack::AssetPacker::Build(assets, true);
  ASSERT_TRUE(first.faults.empty());
  EXPECT_EQ(first.written.size(), 13u + 1u + 1u) << "13 tables, the Table bundle and the version list";
  const fs::path table = assets / "resources" / "Table" / "TBL_Server.txt";
  // The time on disk backs up the packer's own report: an unchanged table must be neither listed
  // as written nor touched.
  const auto stamp = fs::last_write_time(table);
  EXPECT_TRUE(pack::AssetPacker::Build(assets, true).written.empty());
  EXPECT_EQ(fs::last_write_time(table), stamp);

  auto doc = Read("TBL_Server");
  doc[1]["Url"] = "http://127.0.0.1:9000/time";
  Write("TBL_Server", doc);
  auto third = pack::AssetPacker::Build(assets, true);
  std::vector<std::string> names;
  for (const fs::path& p : third.written) names.push_back(p.filename().string());
  // One edited address reaches three files, in this order: the table, the bundle holding it and
  // the version list. The other 12 tables are left alone.
  EXPECT_EQ(names, (std::vector<std::string>{"TBL_Server.txt", "table", "Version_Android.txt"}));
  const std::string versions = Slurp(assets / "StreamingAssets" / "Android" / "Version_Android.txt");
  EXPECT_EQ(versions.substr(0, 6), "Table:");
  EXPECT_EQ(versions.find("UI:"), std::string::npos) << "a group without files has no bundle";

  // The packaged table is the source, compact and scrambled with the table key.
  EXPECT_EQ(ordered_json::parse(Common::TextScrambler::ScrambleUtf8(Slurp(table), Common::Utils::TableKey())), doc);
}

TEST_F(PackTest, AFailedCheckWritesNothing) {
  // One unfinished table is enough to stop the whole build, including the sound tables.
  WriteText("TBL_Audio", "[");
  auto result = pack::AssetPacker::Build(assets, true);
  EXPECT_FALSE(result.faults.empty());
  EXPECT_TRUE(result.written.empty());
  EXPECT_FALSE(fs::exists(assets / "resources" / "Table"));
}

TEST_F(PackTest, PackAndUnpackOneTableForADesigner) {
  const fs::path packed = tmp.Path() / "TBL_ExchangeOrder.txt", plain = tmp.Path() / "plain.json";
  std::ostringstream out, err;
  ASSERT_EQ(pack::PackCli::Run({"pack", Source("TBL_ExchangeOrder").string(), packed.string()}, out, err), pack::kExitOk)
      << err.str();
  ASSERT_EQ(pack::PackCli::Run({"unpack", packed.string(), plain.string()}, out, err), pack::kExitOk) << err.str();
  // Compares parsed documents, not text, because packing drops the layout of the source.
  EXPECT_EQ(ordered_json::parse(Slurp(plain)), Read("TBL_ExchangeOrder"));

  const fs::path settings = tmp.Path() / "settings.json";
  // Unpacking with a key other than the one used for packing must be recognised and reported, not
  // yield garbage.
  std::ofstream(settings) << R"({"tableKey": "abcde"})";
  EXPECT_EQ(pack::PackCli::Run({"unpack", packed.string(), plain.string(), "--settings", settings.string()}, out, err),
            pack::kExitBadInput);
  EXPECT_NE(err.str().find("another table key"), std::string::npos);

  auto doc = Read("TBL_ExchangeOrder");
  doc[0]["time"] = -5;
  Write("TBL_ExchangeOrder", doc);
  // A fresh stream, since `err` already holds the message of the run before.
  std::ostringstream faults;
  EXPECT_EQ(pack::PackCli::Run({"pack", Source("TBL_ExchangeOrder").string(), packed.string()}, out, faults),
            pack::kExitFaults);
  EXPECT_NE(faults.str().find("record \"1\": field \"time\": must be above 0, not -5"), std::string::npos) << faults.str();
}

TEST_F(PackTest, BadCommandLinesAreUsageErrors) {
  std::ostringstream out, err;
  // In turn: no command, an unknown command, a command without its folder, an input that does not
  // exist, and an unknown option after an otherwise good command.
  EXPECT_EQ(pack::PackCli::Run({}, out, err), pack::kExitBadInput);
  EXPECT_EQ(pack::PackCli::Run({"explode"}, out, err), pack::kExitBadInput);
  EXPECT_EQ(pack::PackCli::Run({"build"}, out, err), pack::kExitBadInput);
  EXPECT_EQ(pack::PackCli::Run({"unpack", (tmp.Path() / "none.txt").string(), "x.json"}, out, err), pack::kExitBadInput);
  EXPECT_EQ(pack::PackCli::Run({"build", assets.string(), "--frobnicate"}, out, err), pack::kExitBadInput);
}

TEST_F(PackTest, PublishWritesTheContentServersFolderNamingTheVersionItsBundlesAreFor) {
  const fs::path site = tmp.Path() / "site";
  std::ostringstream out, err;
  ASSERT_EQ(pack::PackCli::Run({"publish", site.string(), "--assets", assets.string(), "--app-version", "2.1"}, out, err),
            pack::kExitOk)
      << err.str();
  // Has to come before the `build` below, which creates both of these folders.
  EXPECT_FALSE(fs::exists(assets / "StreamingAssets")) << "nothing written into the content folder";
  EXPECT_FALSE(fs::exists(assets / "resources"));
  ASSERT_EQ(pack::PackCli::Run({"build", assets.string()}, out, err), pack::kExitOk) << err.str();
  const std::string built = Slurp(assets / "StreamingAssets" / "Android" / "Version_Android.txt");
  // The published list is the built one with a version line put in front.
  EXPECT_EQ(Slurp(site / "Android" / "Version_Android.txt"), "Version:2.1\n" + built);
  EXPECT_EQ(Slurp(site / "Android" / "Res" / "Table"), Slurp(assets / "StreamingAssets" / "Android" / "res" / "table"))
      << "the same bundle, under its group's name";
  // Compares the complete folder listing, so a stray extra file fails the case as well as a
  // missing one; the empty braces stand for the end iterator.
  EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(site / "Android" / "Res"), {}),
            std::vector<fs::path>{site / "Android" / "Res" / "Table"});

  // Publishes again over the same site, so the version line must be replaced and not kept from the
  // first run.
  ASSERT_EQ(pack::PackCli::Run({"publish", site.string(), "--assets", assets.string()}, out, err), pack::kExitOk);
  const std::string list = Slurp(site / "Android" / "Version_Android.txt");
  EXPECT_EQ(list.substr(0, list.find('\n')), "Version:" + engine::Application::Version())
      << "the build's own version by default";

  WriteText("TBL_Audio", "[");
  // Taken after the source is broken but before publishing. Had the run below gone through, the
  // first line would read "Version:3".
  const std::string before = Slurp(site / "Android" / "Version_Android.txt");
  std::ostringstream faults;
  EXPECT_EQ(pack::PackCli::Run({"publish", site.string(), "--assets", assets.string(), "--app-version", "3"}, out, faults),
            pack::kExitFaults);
  EXPECT_EQ(Slurp(site / "Android" / "Version_Android.txt"), before) << "a broken source publishes nothing";

  // In turn: no site folder, a version containing the colon that the list uses as its separator,
  // an option that `build` does not take, and a content folder that does not exist.
  for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
           {"publish"}, {"publish", site.string(), "--app-version", "1:2"}, {"build", assets.string(), "--assets", "x"},
           {"publish", site.string(), "--assets", (tmp.Path() / "none").string()}})
    EXPECT_EQ(pack::PackCli::Run(bad, out, err), pack::kExitBadInput) << bad.back();
}

}  // namespace
