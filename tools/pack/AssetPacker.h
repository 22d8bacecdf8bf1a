#pragma once
// Turns the plain sources of an assets folder into what the game loads: every table source of
// "tables/" checked and packaged (compact JSON scrambled with the table key) into
// "resources/Table/", every group of "resources/" zipped into its bundle among the streaming
// assets, and the version list of those bundles. A file is written only when its bytes change,
// so a build with nothing new writes nothing. Needs an App with the Assets of that folder. It also
// writes the content server's side of the same bundles (Publish).
#include "tools/pack/Fault.h"
#include "tools/pack/TableSource.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace pack {

class AssetPacker {
 public:
  struct Result {
    Faults faults;
    std::vector<std::filesystem::path> written;
    std::vector<std::filesystem::path> removed;
  };
  struct Bundle {
    std::string group;
    std::vector<std::uint8_t> bytes;  // empty: the group has no files
  };

  // The groups that get a bundle, in the order of the version list.
  static const std::vector<std::string>& BundleGroups();

  // Checks every table source; without faults and with `write`, writes what changed.
  static Result Build(const std::filesystem::path& assets, bool write);
  // Zips every group of "resources/", in list order; the Table bundle takes the packaged texts of
  // `tables` (checked sources) in place of their files, so that it needs nothing written first.
  static std::vector<Bundle> MakeBundles(const std::filesystem::path& assets, const std::vector<TableSource>& tables = {});
  // Zips every group of "resources/" into its bundle among the streaming assets (removing the
  // bundle of a group that has no files any more) and writes their version list.
  static void WriteBundles(const std::filesystem::path& assets, Result& result);
  // Checks every table source and, without faults, writes the folder a static web server serves
  // as the content server: every bundle at "<dir>/Android/Res/<group>" (the bytes a build makes)
  // and the server's version list "<dir>/Android/Version_Android.txt", whose first line
  // "Version:<appVersion>" names the application version the bundles are for. Writes nothing into
  // `assets`, which may be an installed, read-only folder.
  static Result Publish(const std::filesystem::path& assets, const std::filesystem::path& dir,
                        const std::string& appVersion);
  // The packaged text of a checked source, scrambled with the table key.
  static std::string PackTable(const TableSource& source);
  // Writes `bytes` to `path` (through a file beside it) unless the file holds them already;
  // answers whether it wrote. A failure throws std::runtime_error naming the file.
  static bool WriteIfChanged(const std::filesystem::path& path, const std::string& bytes);
  // The text that changes whenever a bundle's bytes do (64-bit FNV-1a, hexadecimal).
  static std::string VersionOf(const std::vector<std::uint8_t>& bytes);
};

}  // namespace pack
