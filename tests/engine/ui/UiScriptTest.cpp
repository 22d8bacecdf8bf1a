/*
 * Runs short input scripts against a scrolling list and checks how far it moved, or which error
 * came back. Run() feeds the text to a ScriptRunner that steps this engine frame by frame, and
 * turns a ScriptError into its message, with an empty string for success. Script coordinates are
 * screen pixels counted from the top left, while the list's position is in canvas units.
 */
#include "UiFixture.h"

#include "engine/script/ScriptRunner.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <sstream>

using namespace engine;
using namespace engine::ui;

namespace {

// A list over the whole screen, 40 rows of 200 units.
class UiScriptTest : public UiTest {
 protected:
  UiScriptTest() {
    Node& view = AddRect("view", {0, 0}, {1080, 1920});
    view.AddComponent<Image>();
    view.AddComponent<RectMask2D>();
    auto& scroll = view.AddComponent<ScrollRect>();
    // Without inertia the list rests where the gesture leaves it, so the distances can be checked.
    scroll.inertia = false;
    Node& content = Node::Create("content", &view);
    list = &content.AddComponent<RectTransform>();
    list->anchorMin = {0, 1};
    list->anchorMax = {1, 1};
    list->pivot = {0.5f, 1};
    list->sizeDelta = {};
    content.AddComponent<VerticalLayoutGroup>().fitHeight = true;
    for (int i = 0; i < 40; ++i) AddRect("row", {}, {0, 200}, &content).AddComponent<Image>();
    scroll.content = list;
    engine.Frame();
  }
  std::string Run(const std::string& script) {
    std::ostringstream out;
    // The runner's own output goes to a local stream and is dropped.
    ScriptRunner runner(engine.GetApp(), [this] { engine.Frame(); }, out);
    std::istringstream in(script);
    try {
      // Loading and running share the try block, so an error from either comes back as text.
      runner.Load(in, "test");
      runner.Run();
    } catch (const ScriptError& e) {
      return e.what();
    }
    return "";
  }
  RectTransform* list = nullptr;
};

TEST_F(UiScriptTest, DragAndWheelScrollAList) {
  // 300 screen pixels up, from the top-left pixel count: 600 canvas units.
  EXPECT_EQ(Run("drag 270 700 270 400 10\n"), "");
  EXPECT_NEAR(list->anchoredPosition.y, 600, 1);
  EXPECT_EQ(Run("wheel 2.5\n"), "");  // away from the user: back up by 2.5 steps of 80
  // 600 - 2.5 x 80 = 400, and one step the other way gives 480.
  EXPECT_NEAR(list->anchoredPosition.y, 400, 1);
  EXPECT_EQ(Run("wheel -1\n"), "");
  EXPECT_NEAR(list->anchoredPosition.y, 480, 1);
}

TEST_F(UiScriptTest, BadLinesNameWhatIsWrong) {
  // A script that wrongly succeeds returns an empty string, in which find gives npos, so these
  // checks catch that too.
  EXPECT_NE(Run("drag 1 2 3 4 0\n").find("out of range"), std::string::npos);
  EXPECT_NE(Run("drag 1 2 3\n").find("expects 5 arguments"), std::string::npos);
  EXPECT_NE(Run("wheel up\n").find("is not a number"), std::string::npos);
  EXPECT_NE(Run("type\n").find("type needs the text"), std::string::npos);
}

}  // namespace
