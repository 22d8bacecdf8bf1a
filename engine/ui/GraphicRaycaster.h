#pragma once
// On a canvas's node: the canvas's graphics take part in the pointer hit test.
#include "engine/scene/Component.h"

namespace engine::ui {

class GraphicRaycaster : public Component {};

}  // namespace engine::ui
