/*
 * Answers pointer queries with the event system's raycasts and leaves the screen-to-world
 * conversion to the given camera.
 */
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "packages/common/util/Utils.h"

namespace Common {

bool Utils::IsPointerOverNode(engine::Vec2 mousePosition) {
  return engine::ui::EventSystem::Raycast(mousePosition) != nullptr;
}

// The tag is compared on the hit graphic, and its node is what is returned. Nothing removes
// duplicates.
std::vector<engine::Node*> Utils::IsPointerOverNode(engine::Vec2 mousePosition, std::string_view tag) {
  std::vector<engine::Node*> nodes;
  for (engine::ui::Graphic* hit : engine::ui::EventSystem::RaycastAll(mousePosition))
    if (hit->tag == tag) nodes.push_back(&hit->GetNode());
  return nodes;
}

engine::Vec3 Utils::ScreenToWorldPoint(engine::Vec3 value, const engine::render::Camera& camera) {
  return camera.ScreenToWorldPoint(value);
}

}  // namespace Common
