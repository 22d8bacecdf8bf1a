// The hint and the dead-end notice played through the real program's script: the hint button's
// pour is a first pour of a shortest solution, a pour into a dead end brings the notice (here
// suggesting the extra bottle), and undo ends it.
#include "DecantFixture.h"

#include "game/solver/Solver.h"
#include "game/water/PourRules.h"

namespace {

using Bottles = std::vector<std::vector<int>>;

Bottles UnitsOf(const nlohmann::json& dump) {
  Bottles bottles;
  for (const auto& bottle : dump["bottles"]) bottles.push_back(bottle["units"].get<std::vector<int>>());
  return bottles;
}

TEST_F(DecantTest, TheHintAndTheDeadEndNoticeThroughTheScript) {
  // Winnable in 11 pours; pouring bottle 3 into bottle 1 leaves it dead unless a bottle is added.
  std::ofstream(dir / "levels.json") << R"([{"lv": 1, "bottles": [{"colorIndexs": [0, 3, 1, 3]}, {"colorIndexs": [0, 0, 2]},
    {"colorIndexs": [2, 3, 1, 1]}, {"colorIndexs": [3, 1, 0, 2]}, {"colorIndexs": [2]}]}])";
  Outcome run = Decant(
      "frames 320\n"
      "tap-node UIGame/Root/Bottom/HintBt\nwait-solver\nframes 1\ndump\n"
      "frames 330\ndump\n"  // five seconds on
      "tap-bottle 3\ntap-bottle 1\nwait 2.5\nwait-solver\nframes 1\ndump\n"
      "tap-node UIGame/Root/Bottom/WithdrawBt\nwait-solver\nframes 1\ndump\n",
      "--levels " + (dir / "levels.json").string());
  ASSERT_EQ(run.status, 0) << run.err;
  const auto dumps = Dumps(run.out);
  ASSERT_EQ(dumps.size(), 4u);

  const Bottles start = UnitsOf(dumps[0]);
  ASSERT_TRUE(dumps[0]["hint"].is_object()) << dumps[0].dump();
  EXPECT_EQ(dumps[0]["ads"].back(), nlohmann::json::parse(R"({"request":"Rewarded:Hint","answer":true})"));
  Bottles after = start;
  const int from = dumps[0]["hint"]["from"], to = dumps[0]["hint"]["to"];
  ASSERT_GT(Water::PourRules::Pour(after[static_cast<std::size_t>(from)], after[static_cast<std::size_t>(to)]), 0);
  EXPECT_EQ(Water::Solver::Solve(after).pours.size() + 1, Water::Solver::Solve(start).pours.size());
  EXPECT_EQ(dumps[0]["deadEnd"], false);
  EXPECT_TRUE(dumps[1]["hint"].is_null()) << "the hint shows for five seconds";

  EXPECT_EQ(dumps[2]["hint"], nullptr);
  EXPECT_EQ(dumps[2]["deadEnd"], true);
  EXPECT_EQ(dumps[2]["texts"]["UINotice"]["UINotice/Root/BackGround/ContentText"],
            "No way to win from here, but one more bottle would do it. Add a bottle, undo a pour or restart.");
  EXPECT_EQ(dumps[3]["deadEnd"], false);
  EXPECT_EQ(UnitsOf(dumps[3]), start);
}

}  // namespace
