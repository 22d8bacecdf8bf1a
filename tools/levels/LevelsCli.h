#pragma once
// decant-levels: generate, solve, validate, plot, pack and unpack level lists.
#include <ostream>
#include <string>
#include <vector>

namespace levels {

class LevelsCli {
 public:
  // `words` follow the program name; answers the exit status.
  static int Run(const std::vector<std::string>& words, std::ostream& out, std::ostream& err);
};

}  // namespace levels
