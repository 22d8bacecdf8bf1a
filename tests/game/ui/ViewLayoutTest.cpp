/*
 * Measures the graphics of every shipped view in a portrait window, then resizes the window
 * through a list of shapes and measures again. Graphics that overlapped in portrait and kept their
 * size must keep the offset between their centres, and each background adapter must cover the
 * screen. One view instance goes through all the shapes, so the checks also cover a view that is
 * open while the window changes.
 */
#include "engine/boot/Engine.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiLayout.h"
#include "game/mgr/AppFaceMgr.h"
#include "game/mgr/GameSetup.h"
#include "packages/common/widgets/UIBgAdapter.h"
#include "packages/resframe/ResMgr.h"
#include "packages/resframe/UIMgr.h"
#include "tests/support/WindowShapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::ui::UiRect;

// Every shipped view at every window shape the game may be given holds together: what overlaps
// (a button on its pill, an icon on its panel) in the portrait layout it was made for keeps its
// place against its neighbour, and a popup's dimmed background covers the whole screen, also
// after the window changed its shape under an open popup.
class ViewLayoutTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  void SetUp() override {
    engine.Render().SetBackend(std::make_unique<engine::render::NullBackend>(540, 960));
    Game::Setup(engine);
    AppFaceMgr::Instance().Init();
  }

  // Runs a frame after the size change, so bounds read by the caller come after the engine has
  // worked at the new size.
  void Resize(int width, int height) {
    std::string error;
    ASSERT_TRUE(engine.Render().SetScreenSize(width, height, error)) << error;
    engine.Frame();
  }
  static UiRect Bounds(const engine::Node& node) { return engine::ui::UiLayout::Find(node)->CanvasBounds(); }
  // The comparisons are strict, so boxes that only share an edge do not overlap: x from 0 to 10
  // against x from 10 to 20 fails on 10 < 10.
  static bool Overlap(const UiRect& a, const UiRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
  }
  static bool Near(engine::Vec2 a, engine::Vec2 b, float by) { return std::fabs(a.x - b.x) <= by && std::fabs(a.y - b.y) <= by; }
};

TEST_F(ViewLayoutTest, EveryViewHoldsTogetherAtEveryWindowShape) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(fs::path(DECANT_SOURCE_DIR) / "assets/resources/UI"))
    if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  auto& ui = MarlResFrame::UI::UIMgr::Instance();
  for (const std::string& name : names) {
    const auto found = MarlResFrame::Mgr::ResMgr::LoadAb<engine::Template>(MarlResFrame::Mgr::ABType::UI, name);
    ASSERT_TRUE(found) << name;
    engine::Node& view = found->Instantiate(ui.layers.front(), name);
    Resize(540, 960);
    engine.Frames(40);  // the backgrounds' first fits
    // Collected once, after the settling frames, so the same nodes are compared at every shape.
    // The list and the maps hold plain pointers and are valid only while the view lives.
    std::vector<const engine::Node*> graphics;
    for (const engine::ui::Graphic* g : view.GetComponentsInChildren<engine::ui::Graphic>())
      if (g->GetNode().ActiveInHierarchy()) graphics.push_back(&g->GetNode());
    // The reference has the same 9:16 proportions as the first size; every shape below is compared
    // with these bounds.
    Resize(1080, 1920);
    std::map<const engine::Node*, UiRect> reference;
    for (const engine::Node* node : graphics) reference[node] = Bounds(*node);
    for (const testsupport::WindowShape& shape : testsupport::WindowShapes()) {
      Resize(shape.width, shape.height);
      const std::string at = name + " at " + std::to_string(shape.width) + " x " + std::to_string(shape.height);
      const UiRect screen = ui.GetUiRect();
      for (const Common::UIBgAdapter* bg : view.GetComponentsInChildren<Common::UIBgAdapter>()) {
        const UiRect box = Bounds(bg->GetNode());
        // Each side may fall short by one canvas unit: on a screen from 0 to 1080, a box from 1 to
        // 1079 still passes.
        EXPECT_TRUE(box.min.x <= screen.min.x + 1 && box.min.y <= screen.min.y + 1 && box.max.x >= screen.max.x - 1 &&
                    box.max.y >= screen.max.y - 1)
            << at << ": " << bg->GetNode().Path() << " covers only (" << box.min.x << ", " << box.min.y << ") to ("
            << box.max.x << ", " << box.max.y << ") of the screen's " << screen.max.x << " x " << screen.max.y;
      }
      std::map<const engine::Node*, UiRect> now;
      for (const engine::Node* node : graphics) now[node] = Bounds(*node);
      for (std::size_t i = 0; i < graphics.size(); ++i) {
        const engine::Node* a = graphics[i];
        // A change of more than half a unit in width or height leaves the graphic out, because the
        // centre of a stretched box may rightly move against its neighbours.
        if (!Near(now[a].Size(), reference[a].Size(), 0.5f)) continue;  // stretched with the screen
        for (std::size_t j = i + 1; j < graphics.size(); ++j) {
          const engine::Node* b = graphics[j];
          // Overlap is judged on the reference bounds, not the current ones; otherwise a pair that
          // had drifted fully apart would be skipped instead of reported.
          if (!Near(now[b].Size(), reference[b].Size(), 0.5f) || !Overlap(reference[a], reference[b])) continue;
          // Only the offset between the centres counts, so a pair may move together. An offset of
          // 30 units that becomes 30.8 passes, one that becomes 32 fails.
          EXPECT_TRUE(Near(now[a].Center() - now[b].Center(), reference[a].Center() - reference[b].Center(), 1))
              << at << ": " << a->Path() << " leaves " << b->Path() << ", which it overlaps in the portrait layout";
        }
      }
    }
    // The view goes before the next one is made, so each is measured without the earlier ones on
    // the layer.
    engine::Node::Destroy(&view);
    engine.Frame();
  }
}

}  // namespace
