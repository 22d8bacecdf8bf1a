// The developer panel through the real program: no screen opens it, F12 (a script's "key F12") or
// --dev-panel does; every shortcut works through tap-node; the developer keys act only in a run
// that has had the panel.
#include "DecantFixture.h"

namespace {

using nlohmann::json;

constexpr const char* kStarted = "frames 320\n";
constexpr const char* kPanel = "UITest/Root/Panel/";

std::string Tap(const std::string& button) { return "tap-node " + std::string(kPanel) + button + "\n"; }

bool Has(const json& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

TEST_F(DecantTest, EveryShortcutOfTheDeveloperPanelWorksThroughTapNode) {
  Outcome run = Decant(std::string(kStarted) + "key F12\nframes 1\ndump\n" +                   //
                       Tap("AddCash") + Tap("AddCash") + "frames 1\ndump\n" +                   //
                       Tap("AddGoods") + Tap("AddLevel") + "frames 1\ndump\n" +                 //
                       Tap("Af") + Tap("Debugger") + "frames 1\ndump\n" +                       //
                       Tap("Sample") + "frames 1\ndump\ntap-node UISample/Root/Top/CloseBt\nframes 1\n" +  //
                       Tap("Win") + "frames 2\ndump\n");
  ASSERT_EQ(run.status, 0) << run.err.substr(run.err.size() > 2000 ? run.err.size() - 2000 : 0);
  const std::vector<json> dumps = Dumps(run.out);
  ASSERT_EQ(dumps.size(), 6u);
  const std::string saved = std::string(kPanel) + "Saved/Text";
  const std::string hudCash = "UIGame/Root/Top/Cash/UIText";
  const std::string hudLevel = "UIGame/Root/LevelText";

  EXPECT_EQ(dumps[0]["views"], json::parse(R"(["UIGame","UITest"])"));
  EXPECT_EQ(dumps[0]["texts"]["UITest"][std::string(kPanel) + "Af/Text"], "AF:1");
  EXPECT_EQ(dumps[0]["texts"]["UITest"][saved], "Saved: level 1 · cash 0 ($0) · goods 0");
  EXPECT_EQ(dumps[0]["texts"]["UIGame"][hudCash], "$0");

  // Two taps: 400 more, and the HUD rewrites its balance at once ($4 at the US rate of 0.01).
  EXPECT_EQ(dumps[1]["cash"], 400);
  EXPECT_EQ(dumps[1]["texts"]["UIGame"][hudCash], "$4");

  // The level moves on by 10 in the save; the HUD's level text is not told.
  EXPECT_EQ(dumps[2]["goods"], 200);
  EXPECT_EQ(dumps[2]["level"], 11);
  EXPECT_EQ(dumps[2]["texts"]["UIGame"][hudLevel], dumps[0]["texts"]["UIGame"][hudLevel]);
  EXPECT_EQ(dumps[2]["texts"]["UITest"][saved], "Saved: level 11 · cash 400 ($4) · goods 200");

  // The debugger is the host's; the app-open ad after the attribution asks the host nothing.
  EXPECT_TRUE(Has(dumps[3]["host"], "ShowMediationDebugger")) << dumps[3]["host"];
  for (const auto& call : dumps[3]["host"]) EXPECT_EQ(call.get<std::string>().find("OpenAd"), std::string::npos) << call;
  EXPECT_EQ(dumps[3]["texts"]["UITest"][std::string(kPanel) + "Af/Text"], "AF:1");

  EXPECT_EQ(dumps[4]["views"], json::parse(R"(["UIGame","UITest","UISample"])"));

  // The board's win, as a won level would have it (the level stays as saved), and the panel
  // steps aside for the win popup.
  EXPECT_EQ(dumps[5]["views"], json::parse(R"(["UIGame","UIWin"])"));
  EXPECT_EQ(dumps[5]["level"], 11);
  EXPECT_TRUE(Has(dumps[5]["host"], "Log_Upload:Level_11")) << dumps[5]["host"];
}

TEST_F(DecantTest, TheDeveloperPanelOpensWithF12AndClosesWithF12EscapeOrItsCloseButton) {
  Outcome run = Decant(std::string(kStarted) + "dump\n" +                            //
                       "key F12\nframes 1\ndump\nkey F12\nframes 1\ndump\n" +       //
                       "key F12\nframes 1\nkey Escape\nframes 1\ndump\n" +          //
                       "key F12\nframes 1\n" + Tap("CloseBt") + "frames 1\ndump\n");
  ASSERT_EQ(run.status, 0) << run.err.substr(run.err.size() > 2000 ? run.err.size() - 2000 : 0);
  const std::vector<json> dumps = Dumps(run.out);
  ASSERT_EQ(dumps.size(), 5u);
  const json hud = json::parse(R"(["UIGame"])");
  EXPECT_EQ(dumps[0]["views"], hud) << "no screen of the game opens it";
  EXPECT_EQ(dumps[1]["views"], json::parse(R"(["UIGame","UITest"])"));
  for (std::size_t i = 2; i < dumps.size(); ++i) EXPECT_EQ(dumps[i]["views"], hud) << i;
}

// A, D and Q skip levels and add bottles without the ad a player pays for: they do nothing in a
// player's run, and act as before once the panel has been open (from the start with --dev-panel,
// or after F12, also once it is closed again).
TEST_F(DecantTest, TheDeveloperKeysActOnlyInARunThatHasHadTheDeveloperPanel) {
  const std::string keys = "dump\nkey D\nframes 1\ndump\nkey A\nframes 1\nkey Q\nframes 1\ndump\n";
  struct Case {
    const char* name;
    std::string script, options;
    bool act;
  };
  const std::vector<Case> cases = {
      {"a player's run", std::string(kStarted) + keys, "", false},
      {"--dev-panel", std::string(kStarted) + keys, "--dev-panel", true},
      {"F12, then closed", std::string(kStarted) + "key F12\nframes 1\nkey Escape\nframes 1\n" + keys, "", true},
  };
  for (const Case& c : cases) {
    Outcome run = Decant(c.script, c.options);
    ASSERT_EQ(run.status, 0) << c.name << run.err.substr(run.err.size() > 2000 ? run.err.size() - 2000 : 0);
    const std::vector<json> dumps = Dumps(run.out);
    ASSERT_EQ(dumps.size(), 3u) << c.name;
    EXPECT_EQ(Has(dumps[0]["views"], "UITest"), c.options == "--dev-panel") << c.name;
    EXPECT_EQ(dumps[1]["level"], c.act ? 2 : 1) << c.name << ": D";
    EXPECT_EQ(dumps[2]["level"], 1) << c.name << ": A";
    EXPECT_EQ(dumps[2]["bottles"].size(), dumps[0]["bottles"].size() + (c.act ? 1 : 0)) << c.name << ": Q";
  }
}

}  // namespace
