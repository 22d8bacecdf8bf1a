#pragma once
// The game's button: the engine button, plus a click sound on every tap (interactable or not) and
// handler binding that names the button after its place in the tree.
#include "engine/ui/Button.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Node;
}

class UIButton : public engine::ui::Button {
 public:
  std::string tag;
  // The sound played on every tap, an id of the audio table.
  std::int32_t clickAudioId = 0;

  // The engine button's tap, then the click sound through the Common facade.
  void OnPointerClick(const engine::ui::PointerEvent& e) override;

  // Adds the handler; a button without a tag then takes one from its node path.
  void OnClick(std::function<void()> handler);
  // Adds a handler that is given this button; the tag stays as it is.
  void OnClick(std::function<void(UIButton&)> handler);

 private:
  // The node's names from the top of its tree down, joined by "/".
  static std::string GetNodePath(const engine::Node& node);
};
