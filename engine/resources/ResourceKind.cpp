/*
 * Turns the bytes of an EntrySource into finished assets, with one loader for each kind.
 * ResourceKindOf<T> hands out the loader as a plain function pointer, and LoadResource calls it
 * and casts the result back to T. The loaders add the file extensions themselves and share
 * DecodePicture and ParseJson, which log damaged content and give null for it. A file that the
 * source cannot give also ends in null.
 */
#include "engine/resources/ResourceKind.h"

#include "engine/core/JsonScan.h"
#include "engine/core/Log.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/resources/TextAsset.h"
#include "engine/scene/Template.h"

#include <nlohmann/json.hpp>

namespace engine::resources {
namespace {

// The last part of a resource path: "Atlas/Goods" is named "Goods".
std::string BaseName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// `name` has no extension, so "Atlas/Goods" read from "Atlas/Goods.png" yields a texture named
// "Goods".
render::TexturePtr DecodePicture(const EntrySource& source, const std::string& file, const std::string& name) {
  std::optional<Bytes> bytes = source.Read(file);
  if (!bytes) return nullptr;
  // The 0 by 0 texture is only a target for DecodeImage to fill; it is dropped if decoding fails.
  auto texture = render::Texture::Create(0, 0);
  std::string error;
  if (!render::DecodeImage(*bytes, *texture, error)) {
    Log::Error("picture {0} is damaged: {1}", source.Describe(file), error);
    return nullptr;
  }
  texture->SetName(BaseName(name));
  return texture;
}

std::optional<nlohmann::json> ParseJson(const EntrySource& source, const std::string& file) {
  std::optional<Bytes> bytes = source.Read(file);
  if (!bytes) return std::nullopt;
  // A downloaded bundle is outside input: nesting too deep would exhaust the stack when the
  // template is built.
  const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  if (const JsonScan::Fault fault = JsonScan::Scan(text); !fault.Ok()) {
    Log::Error("{0} is not JSON: {1}", source.Describe(file), fault.text);
    return std::nullopt;
  }
  // nlohmann's parse throws on bad text and nothing here catches it, so the scan has to come
  // first.
  return nlohmann::json::parse(text);
}

std::shared_ptr<void> LoadText(const EntrySource& source, const std::string& name) {
  // The order matters: when both files exist, ".txt" wins and ".bytes" is not read.
  for (const char* extension : {".txt", ".bytes"}) {
    if (std::optional<Bytes> bytes = source.Read(name + extension))
      return std::make_shared<TextAsset>(TextAsset{BaseName(name), std::string(bytes->begin(), bytes->end())});
  }
  return nullptr;
}

std::shared_ptr<void> LoadTexture(const EntrySource& source, const std::string& name) {
  return DecodePicture(source, name + ".png", name);
}

std::shared_ptr<void> LoadTemplate(const EntrySource& source, const std::string& name) {
  std::optional<nlohmann::json> doc = ParseJson(source, name + ".json");
  if (!doc) return nullptr;
  return std::make_shared<Template>(BaseName(name), std::move(*doc));
}

std::shared_ptr<void> LoadAtlas(const EntrySource& source, const std::string& name) {
  // The picture is read first, so a missing atlas ends here without a complaint about its frame
  // list. Once there is a picture, a missing list is an error.
  render::TexturePtr picture = DecodePicture(source, name + ".png", name);
  if (!picture) return nullptr;
  std::optional<nlohmann::json> frames = ParseJson(source, name + ".atlas.json");
  if (!frames) {
    Log::Error("atlas {0} has a picture but no frame list {1}", name, source.Describe(name + ".atlas.json"));
    return nullptr;
  }
  return std::make_shared<SpriteAtlas>(BaseName(name), std::move(picture), *frames);
}

}  // namespace

// The loader must return a pointer made from exactly this T, because LoadResource casts it back
// from void with no check. The same holds for the specialisations below. The static is built on
// the first call, and later calls return the same object.
template <>
const ResourceKind& ResourceKindOf<TextAsset>() {
  static const ResourceKind kind{"text", &LoadText};
  return kind;
}

template <>
const ResourceKind& ResourceKindOf<render::Texture>() {
  static const ResourceKind kind{"texture", &LoadTexture};
  return kind;
}

template <>
const ResourceKind& ResourceKindOf<Template>() {
  static const ResourceKind kind{"template", &LoadTemplate};
  return kind;
}

template <>
const ResourceKind& ResourceKindOf<SpriteAtlas>() {
  static const ResourceKind kind{"sprite atlas", &LoadAtlas};
  return kind;
}

}  // namespace engine::resources
