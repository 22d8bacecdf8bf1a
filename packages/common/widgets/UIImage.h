#pragma once
// An invisible tap target: a graphic that draws nothing yet stops the pointer over its rectangle.
#include "engine/ui/Graphic.h"

class UIImage : public engine::ui::Graphic {};
