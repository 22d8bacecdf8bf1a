/*
 * Keeps templates by name and serves them to Assets through a resolver. Find looks in the map
 * first and reads the file only for a name it has not met.
 */
#include "engine/scene/TemplateLibrary.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/scene/Assets.h"

#include <fstream>

namespace engine {

TemplateLibrary::TemplateLibrary(Assets& assets) : assets_(assets) {
  assets_.SetResolver<Template>([this](const std::string& name) { return Find(name); });
}

TemplateLibrary& TemplateLibrary::Current() { return App::Current().Service<TemplateLibrary>(); }

std::shared_ptr<const Template> TemplateLibrary::Add(std::string name, nlohmann::json root) {
  auto shared = std::make_shared<const Template>(name, std::move(root));
  // Replaces an earlier entry, even a null one left by a failed Find. Holders of the old template
  // keep it alive through their own pointer.
  templates_[std::move(name)] = shared;
  return shared;
}

std::shared_ptr<const Template> TemplateLibrary::Find(const std::string& name) {
  auto it = templates_.find(name);
  if (it != templates_.end()) return it->second;
  const std::filesystem::path file = assets_.Path("templates") / (name + ".json");
  std::shared_ptr<const Template> found;
  std::ifstream in(file);
  if (!in) {
    Log::Error("template \"{0}\" not found: {1}", name, file.string());
  } else {
    try {
      found = std::make_shared<const Template>(name, nlohmann::json::parse(in));
    } catch (const nlohmann::json::exception& e) {
      Log::Error("template \"{0}\" is damaged ({1}): {2}", name, file.string(), e.what());
    }
  }
  // A failure is stored as null, so the next request returns from the map without reading the disk
  // or logging again.
  templates_[name] = found;
  return found;
}

}  // namespace engine
