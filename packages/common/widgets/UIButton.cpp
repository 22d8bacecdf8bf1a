/*
 * Adds the click sound to a tap and derives a tag when a plain handler is bound. The tag is worked
 * out once and kept, so the node should already stand in its final place under its final name when
 * the first such handler is added.
 */
#include "packages/common/widgets/UIButton.h"

#include "engine/scene/Node.h"
#include "packages/common/model/AppFace.h"

#include <algorithm>

void UIButton::OnPointerClick(const engine::ui::PointerEvent& e) {
  Button::OnPointerClick(e);
  Common::AppFace::Instance().PlayClickAuio(clickAudioId);
}

void UIButton::OnClick(std::function<void()> handler) {
  AddListener(std::move(handler));
  if (!tag.empty()) return;
  // The path's first 16 characters and the first name after them go; the rest names the button.
  std::string path = GetNodePath(GetNode());
  if (path.size() < 16) return;
  path.erase(0, 16);
  // "Root/Canvas/Top/Shop/Buy/Bt" loses its first 16 characters, then "Shop/", and ends as the tag
  // "Buy-Bt".
  if (const std::size_t slash = path.find('/'); slash != std::string::npos) path.erase(0, slash + 1);
  std::replace(path.begin(), path.end(), '/', '-');
  tag = std::move(path);
}

void UIButton::OnClick(std::function<void(UIButton&)> handler) {
  AddListener([this, handler = std::move(handler)] { handler(*this); });
}

std::string UIButton::GetNodePath(const engine::Node& node) {
  std::string path = node.Name();
  for (const engine::Node* n = node.Parent(); n; n = n->Parent()) path = n->Name() + "/" + path;
  return path;
}
