/*
 * The typed Find templates go through this lookup, so a missing child throws there too, and their
 * null means only a missing component.
 */
#include "packages/common/util/Utils.h"

namespace Common {

engine::Node& Utils::Find(engine::Node& go, std::string_view path) {
  engine::Node* child = go.Find(path);
  if (!child)
    throw std::out_of_range(fmt::format("Find: no child \"{0}\" under \"{1}\"", path, go.Name()));
  return *child;
}

}  // namespace Common
