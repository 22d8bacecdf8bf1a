#pragma once
// A resource bundle: a zip archive of one group, read whole into memory and never extracted; an
// entry's bytes are inflated when they are asked for. An entry whose name would climb out of the
// bundle's folder is logged when the bundle opens and never served.
#include "engine/resources/EntrySource.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::resources {

class ResourceBundle : public EntrySource {
 public:
  // Entries larger than this when inflated are refused, so a crafted archive cannot exhaust memory.
  static constexpr std::uint64_t kMaxEntrySize = 64ull << 20;
  // The archive is read whole into memory; a file larger than this is no bundle of ours.
  static constexpr std::uint64_t kMaxBundleSize = 256ull << 20;

  // The bundle in `file`, or null with the reason (also logged, naming the file) when the file
  // is not a regular file, is larger than kMaxBundleSize, cannot be read or is not a whole zip
  // archive.
  static std::shared_ptr<ResourceBundle> Open(const std::filesystem::path& file, std::string& error);
  // The same from the archive's bytes; `file` names it in log lines.
  static std::shared_ptr<ResourceBundle> FromBytes(const std::filesystem::path& file, Bytes bytes, std::string& error);
  ~ResourceBundle() override;
  ResourceBundle(const ResourceBundle&) = delete;
  ResourceBundle& operator=(const ResourceBundle&) = delete;

  const std::filesystem::path& File() const { return file_; }
  // The names of the entries it serves, in archive order.
  std::vector<std::string> EntryNames() const;

  std::optional<Bytes> Read(const std::string& entry) const override;
  std::string Describe(const std::string& entry) const override;

  // Empty when `file` is a whole zip archive whose every entry it would serve reads back whole
  // (size and checksum) within the entry limit; otherwise why not. Reads the file as a stream,
  // a piece at a time, so checking a large download costs no large buffers.
  static std::string Verify(const std::filesystem::path& file);

  // False for a name with a ".." part, a "/" at the start or a backslash anywhere.
  static bool IsSafeEntryName(std::string_view name);

 private:
  struct Archive;
  ResourceBundle(std::filesystem::path file, std::unique_ptr<Archive> archive);

  std::filesystem::path file_;
  std::unique_ptr<Archive> archive_;
  std::map<std::string, std::uint64_t, std::less<>> entries_;  // name -> index in the archive
};

}  // namespace engine::resources
