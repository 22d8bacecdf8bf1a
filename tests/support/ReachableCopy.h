#pragma once
// A copy of a program and of the game's content that every user may reach, laid out as installed
// (bin/PROGRAM, share/decant), for children that run as another user: the checkout, and the build
// tree in it, may sit in a folder that only its owner enters (a 0700 home, a mktemp -d folder).
#include "tests/support/TempDir.h"

#include <filesystem>

namespace testsupport {

class ReachableCopy {
 public:
  ReachableCopy(const std::filesystem::path& program, const std::filesystem::path& content) {
    namespace fs = std::filesystem;
    const fs::perms open = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(dir_.Path(), open);
    fs::create_directories(dir_.Path() / "bin");
    fs::create_directories(dir_.Path() / "share");
    program_ = dir_.Path() / "bin" / program.filename();
    fs::copy_file(program, program_);
    fs::copy(content, Content(), fs::copy_options::recursive);
  }

  const std::filesystem::path& Program() const { return program_; }
  // Where the copied program finds its content.
  std::filesystem::path Content() const { return dir_.Path() / "share" / "decant"; }

 private:
  TempDir dir_;
  std::filesystem::path program_;
};

}  // namespace testsupport
