#pragma once
// The kinds of asset that resources hold, each with the files it is stored in and how it is made
// from their bytes: texts ("<name>.txt" or ".bytes"), pictures ("<name>.png"), templates
// ("<name>.json") and sprite atlases ("<name>.png" with "<name>.atlas.json"). A service with an
// asset kind of its own (sounds) adds a specialisation of ResourceKindOf.
#include "engine/resources/EntrySource.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Template;
namespace render {
class Texture;
}
}  // namespace engine

namespace engine::resources {

struct TextAsset;
class SpriteAtlas;

struct ResourceKind {
  std::string_view name;  // for log lines
  // The asset `name` (a path inside the source, without extension) or null when its files are
  // missing; a file that is there but damaged is logged and also gives null.
  std::shared_ptr<void> (*load)(const EntrySource& source, const std::string& name);
};

template <typename T>
const ResourceKind& ResourceKindOf();

template <>
const ResourceKind& ResourceKindOf<TextAsset>();
template <>
const ResourceKind& ResourceKindOf<render::Texture>();
template <>
const ResourceKind& ResourceKindOf<Template>();
template <>
const ResourceKind& ResourceKindOf<SpriteAtlas>();

// The asset of kind T named `name` in `source`, or null.
template <typename T>
std::shared_ptr<T> LoadResource(const EntrySource& source, const std::string& name) {
  return std::static_pointer_cast<T>(ResourceKindOf<T>().load(source, name));
}

}  // namespace engine::resources
