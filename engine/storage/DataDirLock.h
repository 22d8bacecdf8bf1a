#pragma once
// Keeps a data folder to one program at a time: an exclusive lock on the file kFileName in it,
// held while the object lives. The file stays when the lock is let go; removing it would let two
// programs lock two different files of the same name.
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class DataDirLock {
 public:
  static constexpr const char* kFileName = "decant.lock";

  // The lock on `dir`, or null with the reason in `error`: another program holds it, or the lock
  // file cannot be made or opened.
  static std::unique_ptr<DataDirLock> Acquire(const std::filesystem::path& dir, std::string& error);

  ~DataDirLock();
  DataDirLock(const DataDirLock&) = delete;
  DataDirLock& operator=(const DataDirLock&) = delete;

 private:
  explicit DataDirLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace engine
