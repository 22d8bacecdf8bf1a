/*
 * Resolves references to nodes and components in two steps: the path is read from the JSON at
 * once, but its lookup is deferred to the TreeBuilder until the tree is built. Paths serves the
 * single and list forms alike, and its callbacks write into the caller's variable.
 */
#include "engine/scene/FieldReader.h"

#include "engine/scene/TreeBuilder.h"

namespace engine {

FieldReader::FieldReader(const nlohmann::json& fields, TreeBuilder& builder, std::string where)
    : fields_(fields), builder_(builder), assets_(builder.GetAssets()), where_(std::move(where)) {}

void FieldReader::LogBad(TreeBuilder& builder, const std::string& where, const std::string& key,
                         const std::string& reason) {
  builder.Fault("{0}: field \"{1}\": {2}", where, key, reason);
}

void FieldReader::NodeRef(const std::string& key, Node*& out) {
  Paths(key, false, [&out](std::size_t, Node& node) { out = &node; });
}

void FieldReader::NodeList(const std::string& key, std::vector<Node*>& out) {
  // The callbacks keep a reference to `out`, which must stay alive in place until they run. They
  // index into it, so it is sized right after this call; a path without a node leaves its slot
  // null.
  std::size_t count = Paths(key, true, [&out](std::size_t i, Node& node) { out[i] = &node; });
  out.assign(count, nullptr);
}

std::size_t FieldReader::Paths(const std::string& key, bool list, std::function<void(std::size_t, Node&)> found) {
  std::vector<std::string> paths;
  if (list) {
    if (!Read(key, paths)) return 0;
  } else {
    std::string path;
    if (!Read(key, path)) return 0;
    paths.push_back(std::move(path));
  }
  for (std::size_t i = 0; i < paths.size(); ++i) {
    std::string path = paths[i];
    // Both callbacks copy what they need and do not hold this reader, which may be gone when they
    // run.
    builder_.Defer(
        path, [found, i](Node& node) { found(i, node); },
        [builder = &builder_, where = where_, key, path] {
          LogBad(*builder, where, key, "no node at the path \"" + path + "\"");
        });
  }
  return paths.size();
}

}  // namespace engine
