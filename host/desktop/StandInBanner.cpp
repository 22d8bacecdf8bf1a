/*
 * Builds the banner as a strip on a canvas of its own, with no timer and no callback: closing it
 * just destroys the node.
 */
#include "host/desktop/StandInBanner.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "host/desktop/StandInLayout.h"

namespace host {

StandInBanner& StandInBanner::Show(bool top) {
  using L = StandInLayout;
  // One below the full-screen ads (4999 against 5000), so such an ad covers the banner.
  engine::Node& node = L::Overlay(kNodeName, L::kSortingOrder - 1);
  auto& banner = node.AddComponent<StandInBanner>();
  banner.top_ = top;
  engine::ui::Image& strip = L::Band(node, "Strip", top ? 1.f : 0.f, kHeight, L::kInk);
  // The amber line goes on the strip's inner side: at its bottom for a top banner.
  L::Band(strip.GetNode(), "Edge", top ? 0.f : 1.f, 8, L::kAmber);
  L::Badge(strip.GetNode(), 40);
  engine::ui::Image& title = L::Box(strip.GetNode(), "Title", {0, 0.5f}, {190, 0}, {700, 90}, {0, 0, 0, 0});
  title.raycastTarget = false;
  L::Label(title.GetNode(), "Stand-in banner ad", 44, {1, 1, 1}, engine::ui::TextAnchor::MiddleLeft);
  L::CloseButton(strip.GetNode(), 100, 30, [&banner] { banner.Close(); });
  return banner;
}

void StandInBanner::Close() { engine::Node::Destroy(&GetNode()); }

}  // namespace host
