/*
 * Runs scripts of interface commands through the fixture's Decant and checks the exit status, the
 * error text and the JSON that Dumps reads from the output. Dumps come back in script order, so an
 * index into them names a moment in the script. Status 0 means the script ran to its end, and 2
 * that a command or option was refused.
 */
#include "DecantFixture.h"

namespace {

// The sample view's buttons report here, so this one text tells which of them answered last.
const char* const kStatus = "UISample/Root/Top/Status";

TEST_F(DecantTest, TapNodeDrivesEveryButtonOfTheSampleViewAndTypeFillsItsField) {
  // The tap on NameField gets a frame of its own before the text is typed, because type is refused
  // while no input field has the focus.
  Outcome run = Decant(
      "frames 320\n"
      "open-view UISample\n"
      "tap-node UISample/Root/Buttons/PlayBt\n"
      "tap-node UISample/Root/Buttons/PlayBt\n"
      "frames 1\n"
      "dump\n"
      "tap-node UISample/Root/Buttons/FillBt\n"
      "frames 1\n"
      "dump\n"
      "tap-node UISample/Root/Buttons/LockedBt\n"
      "tap-node UISample/Root/Left/Group/InnerBt\n"
      "frames 1\n"
      "dump\n"
      "tap-node UISample/Root/Buttons/FadeBt\n"
      "wait 0.5\n"
      "tap-node UISample/Root/Left/Group/InnerBt\n"
      "frames 1\n"
      "dump\n"
      "tap-node UISample/Root/Left/NameField\n"
      "frames 1\n"
      "type Ada Lovelace\n"
      "dump\n"
      "tap-node UISample/Root/Top/CloseBt\n"
      "frames 1\n"
      "dump\n");
  // A long log is cut to its last 2000 characters: with 5000 the cut starts at 3000, with 2000 or
  // fewer at 0, which prints it whole.
  ASSERT_EQ(run.status, 0) << run.err.substr(run.err.size() > 2000 ? run.err.size() - 2000 : 0);
  auto dumps = Dumps(run.out);
  ASSERT_EQ(dumps.size(), 6u);
  EXPECT_EQ(dumps[0]["views"], nlohmann::json::parse(R"(["UIGame","UISample"])"));
  EXPECT_EQ(dumps[0]["texts"]["UISample"][kStatus], "Taps on Play: 2");
  EXPECT_EQ(dumps[1]["texts"]["UISample"]["UISample/Root/Images/Radial/Percent"], "80%");
  // The locked button ran nothing; the inner one did.
  EXPECT_EQ(dumps[2]["texts"]["UISample"][kStatus], "Inner tapped");
  // Faded, the group's button no longer answers.
  EXPECT_EQ(dumps[3]["texts"]["UISample"][kStatus], "Group faded: its button is off");
  EXPECT_EQ(dumps[3]["texts"]["UISample"]["UISample/Root/Left/Group/Alpha"], "Opacity 35%");
  EXPECT_EQ(dumps[4]["texts"]["UISample"]["UISample/Root/Left/Greeting"], "Hello, Ada Lovelace!");
  EXPECT_EQ(dumps[4]["texts"]["UISample"]["UISample/Root/Left/NameField/TextArea/Text"], "Ada Lovelace");
  EXPECT_EQ(dumps[5]["views"], nlohmann::json::parse(R"(["UIGame"])"));
}

TEST_F(DecantTest, AViewInFrontTakesTheTapsMeantForWhatIsBehindIt) {
  // The board ignores a tap that lands on the interface.
  Outcome run = Decant("frames 320\nopen-view UISample\ntap-bottle 0\ndump\n");
  ASSERT_EQ(run.status, 0) << run.err;
  // -1 stands for no selection; on an uncovered board the same tap after 320 frames gives 0.
  EXPECT_EQ(Dumps(run.out)[0]["selected"], -1);
}

TEST_F(DecantTest, InterfaceCommandsThatCannotRunStopWithStatusTwo) {
  struct Case {
    std::string script, named;
  };
  // The second string is a fragment of the message, not the whole of it, so the text around it may
  // change freely.
  const std::vector<Case> cases = {
      {"frames 320\nopen-view UISample\ntap-node UISample/Root/NoSuchBt\n", "no node UISample/Root/NoSuchBt"},
      {"frames 320\ntap-node UISample/Root/Buttons/PlayBt\n", "no view UISample is open"},
      {"frames 320\nopen-view UISample\ntype hello\n", "no input field has the focus"},
      {"open-view UINope\n", "no view named UINope can be opened ("},
      {"frames 320\nopen-view UISample\ntap-node\n", "tap-node PATH"},
  };
  for (const Case& c : cases) {
    Outcome run = Decant(c.script);
    EXPECT_EQ(run.status, 2) << c.script;
    EXPECT_NE(run.err.find(c.named), std::string::npos) << c.script << "\n" << run.err.substr(run.err.size() > 600 ? run.err.size() - 600 : 0);
  }
}

TEST_F(DecantTest, TheViewOptionOpensADeveloperViewAtStart) {
  Outcome run = Decant("frames 320\ndump\n", "--view UISample");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Dumps(run.out)[0]["views"], nlohmann::json::parse(R"(["UIGame","UISample"])"));
  // The script is valid by itself, so the status of 2 comes from the option.
  Outcome bad = Decant("dump\n", "--view UINope");
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("--view: no developer view is named \"UINope\""), std::string::npos);
}

}  // namespace
