#pragma once
// The command line of decant.
#include "engine/render/WindowRenderer.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

struct Options {
  bool headless = false;
  int width = 540;
  int height = 960;
  std::filesystem::path dataDir;
  std::filesystem::path assets;
  std::optional<std::filesystem::path> script;  // "-": standard input
  std::optional<std::uint64_t> seed;
  std::filesystem::path levels;  // a plain JSON level list instead of the packaged one
  std::string loadMode;          // where resources come from, instead of the "Load" scene's choice
  bool mute = false;             // sound off
  engine::render::WindowRenderer renderer = engine::render::WindowRenderer::Auto;
  bool verbose = false;          // debug lines on standard error too
  std::string view;              // a developer view to open at start
  bool devPanel = false;         // the developer panel open at start, with the developer keys
  bool help = false;
  bool version = false;
};

// Nothing, with the reason in `error`, for an unknown option or a bad value.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);

extern const char* const kUsage;
