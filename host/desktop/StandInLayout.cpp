#include "host/desktop/StandInLayout.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace host {

engine::Node& StandInLayout::Overlay(const std::string& name, int sortingOrder) {
  engine::Node& node = engine::Node::Create(name);
  auto& canvas = node.AddComponent<engine::ui::Canvas>();
  canvas.sortingOrder = sortingOrder;
  canvas.screenMatchMode = engine::ui::Canvas::ScreenMatchMode::Expand;
  node.AddComponent<engine::ui::GraphicRaycaster>();
  engine::Node::DontDestroyOnLoad(&node);
  return node;
}

engine::ui::Image& StandInLayout::Box(engine::Node& parent, const std::string& name, engine::Vec2 anchor,
                                      engine::Vec2 offset, engine::Vec2 size, engine::Color color) {
  engine::Node& node = engine::Node::Create(name, &parent);
  auto& rect = node.AddComponent<engine::ui::RectTransform>();
  // Anchor and pivot are the same point, so the offset runs between matching points: anchor {1,
  // 0.5} with offset {-30, 0} puts the right edge 30 points inside the parent's.
  rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
  rect.anchoredPosition = offset;
  rect.sizeDelta = size;
  auto& image = node.AddComponent<engine::ui::Image>();
  image.color = color;
  return image;
}

engine::ui::Image& StandInLayout::Band(engine::Node& parent, const std::string& name, float anchorY, float height,
                                       engine::Color color) {
  // Box pins the band to a point; spreading the anchors from 0 to 1 then gives it the parent's
  // width, to which the size's 0 adds nothing. The pivot stays at anchorY, so a band at 1 hangs
  // down from the top.
  engine::ui::Image& image = Box(parent, name, {0.5f, anchorY}, {}, {0, height}, color);
  auto* rect = image.GetNode().GetComponent<engine::ui::RectTransform>();
  rect->anchorMin = {0, anchorY};
  rect->anchorMax = {1, anchorY};
  return image;
}

engine::ui::Text& StandInLayout::Label(engine::Node& parent, const std::string& text, float size, engine::Color color,
                                       engine::ui::TextAnchor alignment, bool bold) {
  engine::Node& node = engine::Node::Create("Text", &parent);
  node.AddComponent<engine::ui::RectTransform>().Stretch();
  auto& label = node.AddComponent<engine::ui::Text>();
  label.SetText(text);
  label.fontSize = size;
  label.color = color;
  label.alignment = alignment;
  label.bold = bold;
  label.language = "en";
  return label;
}

void StandInLayout::Badge(engine::Node& parent, float left) {
  engine::ui::Image& badge = Box(parent, "Badge", {0, 0.5f}, {left, 0}, {120, 72}, kAmber);
  Label(badge.GetNode(), "AD", 44, kInk, engine::ui::TextAnchor::MiddleCenter, true);
}

void StandInLayout::CloseButton(engine::Node& parent, float side, float right, std::function<void()> onClick) {
  engine::ui::Image& face = Box(parent, "CloseBt", {1, 0.5f}, {-right, 0}, {side, side}, {0.224f, 0.259f, 0.298f});
  auto& button = face.GetNode().AddComponent<engine::ui::Button>();
  button.AddListener(std::move(onClick));
  engine::ui::Text& cross =
      Label(face.GetNode(), "\u00D7", side * 0.8f, {1, 1, 1}, engine::ui::TextAnchor::MiddleCenter);
  // The cross lies over the face, which carries the button, so it must let taps through.
  cross.raycastTarget = false;
}

}  // namespace host
