#pragma once
// Where content lives, and how editor data names assets: the folder of source content, and one
// resolver per asset kind (sprites, templates, clips, ...) that the service owning that kind
// plugs in, so that a template field "sprite": "bottle" becomes the loaded sprite.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace engine {

class Assets {
 public:
  explicit Assets(std::filesystem::path root);

  // The Assets of the current App.
  static Assets& Current();

  const std::filesystem::path& Root() const { return root_; }
  std::filesystem::path Path(const std::filesystem::path& relative) const { return root_ / relative; }

  // Replaces the resolver of kind T. A resolver answers null for a name it does not know.
  template <typename T>
  void SetResolver(std::function<std::shared_ptr<const T>(const std::string& name)> resolve) {
    resolvers_[std::type_index(typeid(T))] = [resolve = std::move(resolve)](const std::string& name) {
      return std::static_pointer_cast<const void>(resolve(name));
    };
  }
  // The asset of kind T named `name`, or null (also when no resolver of that kind is plugged in).
  template <typename T>
  std::shared_ptr<const T> Resolve(const std::string& name) const {
    auto it = resolvers_.find(std::type_index(typeid(T)));
    if (it == resolvers_.end()) return nullptr;
    return std::static_pointer_cast<const T>(it->second(name));
  }

  // Where a program finds its content unless told: share/decant beside the folder the program
  // is in (bin/ of an installed layout; in a build tree, which links share/decant to the source
  // content, the folder of any of its programs). Empty when the program's folder is unknown.
  static std::filesystem::path DefaultRoot();

 private:
  std::filesystem::path root_;
  std::unordered_map<std::type_index, std::function<std::shared_ptr<const void>(const std::string&)>> resolvers_;
};

}  // namespace engine
