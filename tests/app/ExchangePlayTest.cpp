// The prize exchange played through the real program: claims, a cancelled cash-out, the
// approval popup of two claims, a passing deadline, a completed task and the queue caught up
// after time away, all with the script's clock; the claim's event at the host; and the payout
// text, which goes nowhere.
#include "DecantFixture.h"

#include "engine/core/App.h"
#include "engine/storage/SaveStore.h"
#include "packages/common/util/CommonSettings.h"
#include "packages/common/util/TextScrambler.h"
#include "packages/common/util/Utils.h"
#include "tests/support/ScopedEnv.h"

#include <algorithm>

namespace {

// At 60 frames a second, 320 frames are about 5.3 seconds, enough to leave the loading screen.
// Play() puts this before each script, so the scripts here start in the game.
constexpr const char* kPastLoading = "frames 320\n";
// Row() appends the prize's id and the rest of the node's path, so id 1 with "Complete_/Text" ends
// in "ExChangeItem_1/Complete_/Text".
constexpr const char* kRow = "UIExchange/Root/Scroll/Content/ExChangeItem_";

// Each test changes a private copy of the content and a private save, then drives the program with
// a script and reads its dumps. Changes to the tables and saves must come before Play(), since the
// program is started there.
class ExchangePlayTest : public DecantTest {
 protected:
  // The shipped content with two quick prizes and a queue that moves one place every ten minutes.
  void SetUp() override {
    // Table() overwrites files in this copy, so the shipped tables in the source tree stay as they
    // are.
    fs::copy(fs::path(DECANT_SOURCE_DIR) / "assets", assets, fs::copy_options::recursive);
    // The assertions follow from these rows. A claim at level 12 gives prize 1 the target 12 + 5 =
    // 17 and an hour, and prize 2 the target 12 + 3 = 15 and half an hour.
    Table("TBL_ExchangeCard", R"([
      {"id": 1, "moneyType": 2, "price": 1000, "need": 1000, "taskNeed": 5, "taskTimeLimit": 3600},
      {"id": 2, "moneyType": 2, "price": 3000, "need": 1000, "taskNeed": 3, "taskTimeLimit": 1800}
    ])");
    // With both delivery bounds at 1, the first row moves the queue by exactly one place every 600
    // seconds, which lets the test expect an exact position after a wait.
    Table("TBL_ExchangeOrder", R"([
      {"id": 1, "stage": 100, "time": 600, "deliveryNumMin": 1, "deliveryNumMax": 1},
      {"id": 2, "stage": 0, "time": 86400, "deliveryNumMin": 0, "deliveryNumMax": 0}
    ])");
  }
  // Replaces one table of the copied content. The JSON is scrambled with the table key, as the
  // program expects of its content, and the common settings are registered before that key is
  // asked for.
  void Table(const std::string& name, const std::string& plain) {
    engine::App app;
    Common::RegisterCommonSettings(app.GetSettings());
    std::ofstream(assets / "resources/Table" / (name + ".txt"), std::ios::binary)
        << Common::TextScrambler::ScrambleUtf8(plain, Common::Utils::TableKey());
  }
  // Writes only these two values and leaves the others in the file alone. The first test relies on
  // that: its second call raises the level while the prizes claimed in the first run stay stored.
  // The store is a local, so it is closed before the program opens the same file.
  void Save(float cash, std::int32_t level) {
    fs::create_directories(dir / "data");
    engine::App app;
    std::string error;
    auto saves = engine::SaveStore::OpenFile(dir / "data" / engine::SaveStore::kFileName, error);
    ASSERT_NE(saves, nullptr) << error;
    saves->SetFloat("WaterCash", cash);
    saves->SetInt("WaterCurLevel", level);
  }
  // Runs the script against the copied content and expects exit status 0. The check is an EXPECT,
  // so the caller gets the outcome even after a failure.
  Outcome Play(const std::string& script, const std::string& extra = "") {
    Outcome run = Decant(kPastLoading + script, "--assets " + assets.string() + " " + extra);
    // Prints only the last 3000 characters of the log, where the reason for a stop is likeliest to
    // be. A log of 5000 characters is cut from 2000 on, a shorter one is shown whole.
    EXPECT_EQ(run.status, 0) << run.err.substr(run.err.size() > 3000 ? run.err.size() - 3000 : 0);
    return run;
  }
  static std::string Row(int id, const std::string& rest) { return kRow + std::to_string(id) + "/" + rest; }

  testsupport::ScopedEnv utc{"TZ", "UTC"};
  // The base class is constructed first, so `dir` is already set when this initializer uses it.
  fs::path assets = dir / "assets";
};

TEST_F(ExchangePlayTest, ClaimsDeadlinesCompletionAndTheQueueReplayWithTheClock) {
  // 2500 pays for both claims at 1000 each and leaves 500.
  Save(2500, 12);
  const std::string claim = "tap-node UIExchange_CashOut/Root/Panel/Bt\nframes 20\n";
  // The five dumps are taken after opening, after the cancelled cash-out, after each of the two
  // claims and after the clock moves. Only the first claim types a payout text; the second goes
  // through without typing. The jump of 1801 seconds is one more than prize 2's limit of 1800 but
  // well inside prize 1's 3600.
  Outcome first = Play("tap-node UIGame/Root/CashBt\nframes 20\ndump\n"
                       "tap-node " + Row(1, "Unlockeable_/Bt") + "\nframes 20\n"
                       "tap-node UIExchange_CashOut/Root/Panel/CloseBt\nframes 20\ndump\n"
                       "tap-node " + Row(1, "Unlockeable_/Bt") + "\nframes 20\n"
                       "tap-node UIExchange_CashOut/Root/Panel/InputField\nframes 1\ntype someone@example.org\n" + claim +
                       "dump\ntap-node UIExchange_ApprovalNeeded/Root/Panel/Bt\nframes 20\n"
                       "tap-node " + Row(2, "Unlockeable_/Bt") + "\nframes 20\n" + claim +
                       "dump\ntap-node UIExchange_ApprovalNeeded/Root/Panel/CloseBt\nframes 20\n"
                       "clock +1801\nframes 70\ndump\n");
  const auto dumps = Dumps(first.out);
  ASSERT_EQ(dumps.size(), 5u);
  const auto& opened = dumps[0];
  EXPECT_EQ(opened["prizes"][0]["state"], "Unlockeable");
  EXPECT_EQ(opened["texts"]["UIExchange"]["UIExchange/Root/Title/UITextPro"], "TOP PRIZE $30");

  const auto& cancelled = dumps[1];
  EXPECT_EQ(cancelled["prizes"], opened["prizes"]) << "a cancelled cash-out changes nothing";
  EXPECT_EQ(cancelled["cash"], 2500);
  EXPECT_EQ(cancelled["views"], nlohmann::json::parse(R"(["UIGame","UIExchange"])"));

  const auto& claimed = dumps[2];
  const auto& prize = claimed["prizes"][0];
  EXPECT_EQ(prize["state"], "Task");
  EXPECT_EQ(prize["target"], 17);
  const std::int64_t now = claimed["time"]["now"];
  // An hour from the claim, which came a moment before the dump.
  EXPECT_LE(prize["deadline"].get<std::int64_t>(), now + 3600);
  EXPECT_GE(prize["deadline"].get<std::int64_t>(), now + 3600 - 60);
  EXPECT_EQ(claimed["cash"], 1500);
  const auto& calls = claimed["host"];
  // Exactly one event is expected although the cash-out popup was opened twice for this prize, so
  // opening and cancelling must not log a claim.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "Log_Upload:Exchange_Unlockeable_1"), 1) << "the claim's event reached the host";
  const auto& approval = claimed["texts"]["UIExchange_ApprovalNeeded"];
  EXPECT_EQ(approval["UIExchange_ApprovalNeeded/Root/Panel/Text"], "Reach level 17 within 01h:00m:00s");
  EXPECT_EQ(approval["UIExchange_ApprovalNeeded/Root/Panel/RewardText"], "$10");

  const auto& second = dumps[3];
  EXPECT_EQ(second["prizes"][1]["target"], 15);
  // A claim costs the row's `need`, not its `price`: prize 2 is priced at 3000 but takes 1000, so
  // 1500 becomes 500.
  EXPECT_EQ(second["cash"], 500);
  const auto& secondApproval = second["texts"]["UIExchange_ApprovalNeeded"];
  // Below one hour the text leaves the hours out: 1800 seconds read "30m:00s", where prize 1's
  // 3600 read "01h:00m:00s".
  EXPECT_EQ(secondApproval["UIExchange_ApprovalNeeded/Root/Panel/Text"], "Reach level 15 within 30m:00s")
      << "the second claim's own target and time";
  EXPECT_EQ(secondApproval["UIExchange_ApprovalNeeded/Root/Panel/RewardText"], "$30");
  // The HUD stays with prize 1 and its target of 17, although the later claim has the lower target
  // of 15.
  EXPECT_EQ(second["texts"]["UIGame"]["UIGame/Root/CashTaskBt/Text"], "Levels 12/17") << "the HUD's cash task follows";

  const auto& later = dumps[4];
  EXPECT_EQ(later["prizes"][1]["state"], "Unlocked") << "half an hour later the second deadline has passed";
  EXPECT_EQ(later["prizes"][0]["state"], "Task");
  EXPECT_EQ(later["cash"], 500) << "nothing refunded";

  // At level 17 the first prize completes when the screen opens; ten queue periods away (ten
  // minutes each) are caught up at once.
  Save(500, 17);
  // 6001 seconds are ten periods of 600 and one second over. The 70 frames that follow give the
  // open screen more than a second to catch up.
  Outcome second_run = Play("tap-node UIGame/Root/CashBt\nframes 20\ndump\nclock +6001\nframes 70\ndump\n");
  const auto runs = Dumps(second_run.out);
  ASSERT_EQ(runs.size(), 2u);
  const auto& completed = runs[0]["prizes"][0];
  EXPECT_EQ(completed["state"], "Complete");
  // The starting place is only known to lie within a range, so the later checks compare with the
  // place read here.
  const int position = completed["queue"];
  EXPECT_GE(position, 110);
  EXPECT_LE(position, 149);
  EXPECT_EQ(runs[1]["prizes"][0]["queue"], position - 10);
  EXPECT_EQ(runs[1]["texts"]["UIExchange"][Row(1, "Complete_/Text")],
            "You are number <color=#FFF562>" + std::to_string(position - 10) + "</color> in the payout queue");
}

TEST_F(ExchangePlayTest, ThePayoutTextGoesIntoNoFileNoLogLineAndNoDump) {
  Save(1500, 3);
  // Mixes ASCII, Arabic and Chinese, so the searches below also cover text outside ASCII.
  const std::string secret = "Zq7-payout-مرحبا-测试-4417";
  // The first dump is taken with the text still in the open popup, the second after the claim.
  // With --verbose the debug lines are searched as well.
  Outcome run = Play("open-view UIExchange\nframes 20\n"
                     "tap-node " + Row(1, "Unlockeable_/Bt") + "\nframes 20\n"
                     "tap-node UIExchange_CashOut/Root/Panel/InputField\nframes 1\ntype " + secret + "\nframes 2\ndump\n"
                     "tap-node UIExchange_CashOut/Root/Panel/Bt\nframes 30\ndump\n",
                     "--verbose");
  const auto dumps = Dumps(run.out);
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_EQ(dumps[1]["prizes"][0]["state"], "Task") << "the claim went through";
  EXPECT_EQ(run.out.find(secret), std::string::npos) << "a dump";
  EXPECT_EQ(run.err.find(secret), std::string::npos) << "a log line";
  // An empty list would let the next search pass without having looked at a single call.
  EXPECT_FALSE(dumps[1]["host"].empty());
  EXPECT_EQ(dumps[1]["host"].dump().find(secret), std::string::npos) << "a host call";
  EXPECT_NE(run.err.find("[debug]"), std::string::npos) << "the log was written";
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(dir / "data")) {
    if (!entry.is_regular_file()) continue;
    ++files;
    std::ifstream in(entry.path(), std::ios::binary);
    // Reads the raw bytes, so binary files such as the save are searched just like text files.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.find(secret), std::string::npos) << entry.path();
  }
  // Without a file in the data folder the loop would have checked nothing.
  EXPECT_GT(files, 0);
}

}  // namespace
