// Which OpenGL drivers count as software rasterisers, for the window's choice of renderer.
#include "engine/render/GlDriver.h"

#include <gtest/gtest.h>


using engine::render::GlDriver;

namespace {

TEST(GlDriverTest, SoftwareRasterisersAreKnownByTheirRendererName) {
  // Matching on "LLVM" alone would be wrong: the AMD hardware driver mentions it as llvmpipe does.
  // An empty name does not count as software.
  struct Case {
    const char* renderer;
    bool software;
  } cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Software Rasterizer", true},
      {"Mesa DRI swrast", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
      {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(GlDriver::IsSoftwareRasteriser(c.renderer), c.software) << c.renderer;
}

}  // namespace
