/*
 * Loads small JSON scenes through a whole Engine and checks when the swap happens, what survives
 * it and what a failed load leaves behind. A load call only files a request; engine.Frame()
 * carries it out. Root names show which nodes are left, and the static counters show how often
 * their components were woken, started and destroyed.
 */
#include "engine/boot/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

using namespace engine;
using nlohmann::json;

namespace {

struct Counter : Component {
  // Static because the components are built from JSON and the tests hold no pointer to them. The
  // totals also outlast the instances, so SetUp has to reset them for each test.
  static inline int awakes = 0;
  static inline int destroys = 0;
  static inline int starts = 0;
  void Awake() override { ++awakes; }
  void Start() override { ++starts; }
  void OnDestroy() override { ++destroys; }
};

class SceneManagerTest : public ::testing::Test {
 protected:
  Engine engine;
  SceneManager& scenes = engine.Scenes();
  void SetUp() override {
    Counter::awakes = Counter::destroys = Counter::starts = 0;
    engine.Components().Register<Counter>("Counter");
    scenes.AddScene("One", json::parse(R"({"roots": [{"name": "A", "components": [{"type": "Counter"}]},
                                                     {"name": "B", "children": [{"name": "C"}]}]})"));
    scenes.AddScene("Two", json::parse(R"({"roots": [{"name": "Z", "components": [{"type": "Counter"}]}]})"));
  }
  std::vector<std::string> RootNames() {
    std::vector<std::string> names;
    for (Node* r : engine.Graph().Roots()) names.push_back(r->Name());
    return names;
  }
};

TEST_F(SceneManagerTest, LoadReplacesUnkeptRootsAtTheEndOfTheFrame) {
  scenes.LoadScene("One");
  // Still no active scene: the request waits for the frame.
  EXPECT_EQ(scenes.ActiveSceneName(), "");
  engine.Frame();
  EXPECT_EQ(scenes.ActiveSceneName(), "One");
  EXPECT_EQ(RootNames(), (std::vector<std::string>{"A", "B"}));
  Node& kept = Node::Create("Kept");
  Node::DontDestroyOnLoad(&kept);
  // Created two levels below B, which the next load destroys. Being kept turns it into a root,
  // which is how it survives.
  Node& child = Node::Create("Moved", engine.Graph().FindPath("B/C"));
  Node::DontDestroyOnLoad(&child);
  Node::Create("Loose");
  scenes.LoadScene("Two");
  engine.Frame();
  // Kept roots stay in front in their old order, and the new scene's roots follow. A, B and Loose
  // are gone.
  EXPECT_EQ(RootNames(), (std::vector<std::string>{"Kept", "Moved", "Z"}));
  // One Awake each for the counters on A and Z, and one destruction, for A's.
  EXPECT_EQ(Counter::awakes, 2);
  EXPECT_EQ(Counter::destroys, 1);
}

// What looks at the scene between frames (a script's dump) sees it started, whichever way it came.
TEST_F(SceneManagerTest, AComponentOfASceneSwappedInHasStartedBeforeTheNextFrame) {
  scenes.LoadScene("One");
  engine.Frame();
  // The swap comes at the end of the frame, yet Start has already run when Frame() returns.
  EXPECT_EQ(Counter::starts, 1);
  auto load = scenes.LoadSceneAsync("Two");
  engine.Frame();
  EXPECT_EQ(scenes.ActiveSceneName(), "Two");
  EXPECT_EQ(Counter::starts, 2);
  engine.Frame();
  EXPECT_EQ(Counter::starts, 2) << "Start runs once";
}

TEST_F(SceneManagerTest, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
  scenes.LoadScene("One");
  engine.Frame();
  auto load = scenes.LoadSceneAsync("Two");
  // Set before the first frame, which would otherwise finish the load, as the test above shows.
  load->SetAllowSceneActivation(false);
  EXPECT_FLOAT_EQ(load->Progress(), 0);
  // Several frames, to show that the load waits at 0.9 for as long as it is held and leaves the
  // old scene running.
  for (int i = 0; i < 5; ++i) {
    engine.Frame();
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(scenes.ActiveSceneName(), "One");
  }
  // Permission alone changes nothing; the swap happens in the next frame.
  load->SetAllowSceneActivation(true);
  engine.Frame();
  EXPECT_TRUE(load->IsDone());
  EXPECT_FLOAT_EQ(load->Progress(), 1);
  EXPECT_EQ(scenes.ActiveSceneName(), "Two");
  EXPECT_EQ(RootNames(), (std::vector<std::string>{"Z"}));
}

TEST_F(SceneManagerTest, MissingSceneOpensEmptyWithAnError) {
  LogCapture log;
  scenes.LoadScene("One");
  engine.Frame();
  scenes.LoadScene("Nowhere");
  engine.Frame();
  // A failed load still replaces the scene: the old roots go, and the unknown name becomes the
  // active one.
  EXPECT_EQ(scenes.ActiveSceneName(), "Nowhere");
  EXPECT_TRUE(engine.Graph().Roots().empty());
  EXPECT_TRUE(log.Contains("scene \"Nowhere\" not found"));
}

}  // namespace
