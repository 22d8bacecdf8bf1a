/*
 * Answers which graphics lie under a screen point by rebuilding the draw order backwards.
 * RaycastAll gathers the enabled canvases with a raycaster, sorts them front to back, then walks
 * each one's graphics from the last to the first, testing them against a layout made for that
 * canvas. Raycast runs the same full pass and takes the front of the list.
 */
#include "engine/ui/EventSystem.h"

#include "engine/scene/Node.h"
#include "engine/scene/SceneGraph.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UiLayout.h"

#include <algorithm>

namespace engine::ui {

std::vector<Graphic*> EventSystem::RaycastAll(Vec2 screenPoint) {
  std::vector<Canvas*> canvases;
  for (Node* root : SceneGraph::Current().Roots())
    for (Canvas* canvas : root->GetComponentsInChildren<Canvas>(false))
      if (canvas->IsActiveAndEnabled() && canvas->GetNode().GetComponent<GraphicRaycaster>()) canvases.push_back(canvas);
  // Drawn last is hit first: higher sorting order, then later in the tree.
  std::reverse(canvases.begin(), canvases.end());
  // The sort must be stable to keep the reversed tree order among equals: orders A 0, B 1, C 0 are
  // tried as B, C, A.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder > b->sortingOrder; });

  std::vector<Graphic*> hits;
  for (Canvas* canvas : canvases) {
    UiLayout layout(*canvas);
    // Placements are in canvas units: at scale 2, pixel (200, 100) becomes (100, 50).
    const Vec2 canvasPoint = screenPoint / layout.Scale();
    auto graphics = canvas->GetNode().GetComponentsInChildren<Graphic>(false);
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
      Graphic* g = *it;
      if (!g->raycastTarget || !g->IsActiveAndEnabled()) continue;
      if (g->GetNode().GetComponentInParent<Canvas>() != canvas) continue;  // a nested canvas's own
      const Placement& placement = layout.Of(g->GetNode());
      if (placement.blocksRaycasts && g->Raycast(canvasPoint, placement)) hits.push_back(g);
    }
  }
  return hits;
}

Graphic* EventSystem::Raycast(Vec2 screenPoint) {
  auto hits = RaycastAll(screenPoint);
  return hits.empty() ? nullptr : hits.front();
}

}  // namespace engine::ui
