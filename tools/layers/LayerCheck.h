#pragma once
// Checks a source tree against its layer rules: an include of a higher or sibling layer, of a
// folder in no layer, or of a platform header outside the layers allowed them; and folders that
// include one another in a circle. Each fault is one line that names the file and the rule.
#include "tools/layers/LayerRules.h"

#include <filesystem>
#include <string>
#include <vector>

namespace layers {

struct CheckResult {
  std::size_t files = 0;
  std::size_t includes = 0;
  std::vector<std::string> faults;  // "file:line: what is wrong and the rule it breaks"
};

CheckResult CheckLayers(const std::filesystem::path& root, const LayerRules& rules);

}  // namespace layers
