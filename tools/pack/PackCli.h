#pragma once
// decant-pack: checks and packages the game's content (tables, bundles, version list).
#include <ostream>
#include <string>
#include <vector>

namespace pack {

enum ExitCode : int {
  kExitOk = 0,
  kExitFaults = 1,    // a content source is broken
  kExitBadInput = 2,  // a bad command line, or a file that cannot be read or written
};

class PackCli {
 public:
  // `words` follow the program name; answers the exit status.
  static int Run(const std::vector<std::string>& words, std::ostream& out, std::ostream& err);
};

}  // namespace pack
