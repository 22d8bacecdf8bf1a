/*
 * Joins the parts from file to problem, leaving out an empty key or field.
 */
#include "tools/pack/Fault.h"

namespace pack {

std::string Fault::Message() const {
  std::string text = file + ": ";
  if (!key.empty()) text += "record \"" + key + "\": ";
  if (!field.empty()) text += "field \"" + field + "\": ";
  return text + problem;
}

}  // namespace pack
