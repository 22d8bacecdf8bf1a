#pragma once
// An assets folder of its own for a test, with packaged tables written into it as the game ships
// them (scrambled with the table key of the current App).
#include "packages/common/util/TextScrambler.h"
#include "packages/common/util/Utils.h"
#include "tests/support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace testsupport {

class TableAssets {
 public:
  const std::filesystem::path& Root() const { return dir_.Path(); }

  // resources/Table/<name>.txt holding `plain` scrambled, or `raw` as it stands.
  void Table(const std::string& name, const std::string& plain) {
    Raw("resources/Table/" + name + ".txt", Common::TextScrambler::ScrambleUtf8(plain, Common::Utils::TableKey()));
  }
  void Raw(const std::string& path, const std::string& bytes) {
    const std::filesystem::path file = dir_.Path() / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
  }

 private:
  TempDir dir_;
};

}  // namespace testsupport
