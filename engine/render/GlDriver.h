#pragma once
// What the OpenGL driver is, as far as choosing a window's renderer needs to know: a driver that
// rasterises in software (Mesa's llvmpipe, softpipe, swrast) draws no faster than SDL's own
// software renderer and costs far more memory and time to start.
#include <string>
#include <string_view>

namespace engine::render {

class GlDriver {
 public:
  // True when no OpenGL but a software rasteriser can be had here, known without loading a
  // driver: Mesa is told to rasterise in software, or there is no graphics device at all.
  static bool OnlySoftware();
  // Whether a GL_RENDERER string names a software rasteriser.
  static bool IsSoftwareRasteriser(std::string_view renderer);
  // GL_RENDERER of the current OpenGL context; empty without one.
  static std::string CurrentRenderer();
};

}  // namespace engine::render
