#pragma once
// How a window draws.
namespace engine::render {

enum class WindowRenderer {
  Auto,         // through the graphics driver, unless that is itself a software rasteriser
  Software,     // SDL's software renderer on the window's surface: the offscreen target's pixels
  Accelerated,  // through the graphics driver, falling back to software without one
};

}  // namespace engine::render
