#pragma once
// Textures and whole-texture sprites by asset name: "<folder>/<name>.png", loaded once, with the
// sprite's pivot, pixels per unit and nine-slice border from "<folder>/<name>.json" beside it when
// there is one ({"pivot": [x, y], "pixelsPerUnit": n, "border": [left, bottom, right, top]}).
// A name that cannot be loaded is logged once and answered with a visible magenta stand-in.
// Pictures asked for ahead (PrefetchNamedIn) decode on a worker thread and are taken from there. A
// picture nothing holds any more is dropped now and then (ReleaseUnused), to load again if asked.
#include "engine/render/PicturePrefetch.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace engine {
class Assets;
class FrameLoop;
}

namespace engine::render {

class TextureLibrary {
 public:
  // `started`, when given, is a prefetch of this folder already under way (begun before the
  // window opened); otherwise one starts at the first PrefetchNamedIn.
  explicit TextureLibrary(std::filesystem::path folder, std::unique_ptr<PicturePrefetch> started = nullptr);
  ~TextureLibrary();
  TextureLibrary(const TextureLibrary&) = delete;
  TextureLibrary& operator=(const TextureLibrary&) = delete;

  // Plugs textures, sprites and the built-in materials ("Sprite", "Fill") into `assets`.
  void ResolveThrough(Assets& assets);

  TexturePtr GetTexture(const std::string& name);
  SpritePtr GetSprite(const std::string& name);

  // Starts decoding every picture that editor data `data` names and that is not loaded yet.
  void PrefetchNamedIn(const nlohmann::json& data);

  // Drops the sprites and textures that only this library holds; answers how many textures went.
  std::size_t ReleaseUnused();
  // Calls ReleaseUnused every `frames` frames of `loop` from now on, until this library goes.
  void ReleaseUnusedEvery(FrameLoop& loop, int frames);

  static TexturePtr MissingTexture();

 private:
  static void ReadSpriteMeta(const std::filesystem::path& path, render::Sprite& sprite);

  std::filesystem::path folder_;
  std::map<std::string, TexturePtr, std::less<>> textures_;
  std::map<std::string, SpritePtr, std::less<>> sprites_;
  std::unique_ptr<PicturePrefetch> prefetch_;
  FrameLoop* loop_ = nullptr;
  int hook_ = 0;
  int framesSinceRelease_ = 0;
};

}  // namespace engine::render
