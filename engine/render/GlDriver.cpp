/*
 * Tells software OpenGL from hardware at two moments. Before a driver is loaded, OnlySoftware
 * reads Mesa's environment variables and, on Linux, looks for device nodes. Once a context is
 * current, the text from CurrentRenderer can go to IsSoftwareRasteriser, whose name list also
 * judges GALLIUM_DRIVER.
 */
#include "engine/render/GlDriver.h"

#include <SDL.h>

#include <array>
#include <cstdlib>
#include <filesystem>

namespace engine::render {
namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER

// Unset, empty, "0" and "false" count as off; other text counts as on.
bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value && *value && std::string_view(value) != "0" && std::string_view(value) != "false";
}

#ifdef __linux__
// A graphics device a hardware driver could use: a DRM node, NVIDIA's own, WSL's GPU.
bool HasGraphicsDevice() {
  std::error_code error;
  for (const char* device : {"/dev/nvidiactl", "/dev/dxg"})
    if (std::filesystem::exists(device, error)) return true;
  // A missing /dev/dri sets the error code and gives an empty range, so the answer falls through
  // to false without an exception.
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("card") || name.starts_with("renderD")) return true;
  }
  return false;
}
#endif

}  // namespace

bool GlDriver::OnlySoftware() {
  if (Set("LIBGL_ALWAYS_SOFTWARE")) return true;
  if (const char* gallium = std::getenv("GALLIUM_DRIVER"); gallium && IsSoftwareRasteriser(gallium)) return true;
#ifdef __linux__
  return !HasGraphicsDevice();
#else
  return false;
#endif
}

bool GlDriver::IsSoftwareRasteriser(std::string_view renderer) {
  constexpr std::array<std::string_view, 4> kSoftware{"llvmpipe", "softpipe", "swrast", "Software Rasterizer"};
  // Searches inside the string, because drivers add details: "llvmpipe (LLVM, 256 bits)" still
  // matches.
  for (std::string_view name : kSoftware)
    if (renderer.find(name) != std::string_view::npos) return true;
  return false;
}

std::string GlDriver::CurrentRenderer() {
  if (!SDL_GL_GetCurrentContext()) return {};
  using GetString = const unsigned char* (*)(unsigned);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

}  // namespace engine::render
