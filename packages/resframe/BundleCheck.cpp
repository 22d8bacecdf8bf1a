/*
 * Opens the file as a bundle and reads its entries one by one, discarding the data; the first
 * failure ends the pass and becomes the answer.
 */
#include "packages/resframe/BundleCheck.h"

#include "engine/resources/ResourceBundle.h"

namespace MarlResFrame {

std::string BundleCheck::Check(const std::filesystem::path& file) {
  std::string error;
  const auto bundle = engine::resources::ResourceBundle::Open(file, error);
  if (!bundle) return "not a bundle: " + error;
  for (const std::string& entry : bundle->EntryNames())
    if (!bundle->Read(entry)) return "not a bundle: the entry \"" + entry + "\" cannot be read";
  return {};
}

}  // namespace MarlResFrame
