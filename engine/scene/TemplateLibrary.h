#pragma once
// Templates by name: added from code, or read on first request from "templates/<name>.json" in the
// assets folder. A missing or damaged file is logged once and stays missing. Plugs itself into
// Assets as the resolver of templates.
#include "engine/scene/Template.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

class Assets;

class TemplateLibrary {
 public:
  explicit TemplateLibrary(Assets& assets);
  static TemplateLibrary& Current();

  std::shared_ptr<const Template> Add(std::string name, nlohmann::json root);
  std::shared_ptr<const Template> Find(const std::string& name);

 private:
  Assets& assets_;
  std::map<std::string, std::shared_ptr<const Template>, std::less<>> templates_;  // null: known missing
};

}  // namespace engine
