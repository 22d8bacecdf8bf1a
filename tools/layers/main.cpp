// decant-layers RULES ROOT: checks the includes of the source tree at ROOT against the layer rules
// the build wrote to RULES. Exit status: 0 none broken, 1 a rule is broken, 2 a bad command line
// or rules file.
#include "tools/layers/LayerCheck.h"

#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: decant-layers RULES ROOT\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  const auto rules = layers::LayerRules::Parse(text.str(), error);
  if (!in || !rules) {
    std::cerr << "decant-layers: " << argv[1] << ": " << (in ? error : "cannot read the rules file") << "\n";
    return 2;
  }
  const layers::CheckResult result = layers::CheckLayers(argv[2], *rules);
  for (const std::string& fault : result.faults) std::cout << fault << "\n";
  std::cout << "decant-layers: " << result.files << " files, " << result.includes << " includes, "
            << result.faults.size() << " broken rules\n";
  return result.faults.empty() ? 0 : 1;
}
