/*
 * Checks the table sources and turns an assets folder into bundles with a version list, either for
 * the game's own streaming assets or for a content server. Both ways read and check the sources
 * first and stop at the first sign of a fault, before anything is written. Build then writes the
 * packaged tables to disk and zips them from there, while Publish hands them to MakeBundles in
 * memory. Both finish in WriteBundleSet, which writes or removes the bundles and then writes the
 * list. All writing goes through WriteIfChanged, which leaves a file alone when its bytes are the
 * same.
 */
#include "tools/pack/AssetPacker.h"

#include "engine/resources/BundleWriter.h"
#include "packages/common/util/TextScrambler.h"
#include "packages/common/util/Utils.h"
#include "packages/resframe/PathHelper.h"
#include "packages/resframe/PathUtils.h"
#include "packages/resframe/VersionList.h"
#include "tools/pack/TableRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <unistd.h>

namespace pack {
namespace fs = std::filesystem;
namespace {

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Remove(const fs::path& path, AssetPacker::Result& result) {
  std::error_code ec;
  // fs::remove answers false when there was no file, so a group that never had a bundle is not
  // reported as removed.
  if (fs::remove(path, ec)) result.removed.push_back(path);
}

// One group's bundle, or an empty list when the group has no files.
std::vector<engine::resources::BundleEntry> GroupEntries(const fs::path& folder) {
  std::vector<engine::resources::BundleEntry> entries;
  std::error_code ec;
  // A missing folder counts as a group without files, not as an error.
  if (!fs::is_directory(folder, ec)) return entries;
  for (const std::string& file : MarlResFrame::PathUtils::GetFilePath(folder)) {
    const fs::path path = file;
    const std::string bytes = ReadAll(path);
    // Pictures and sounds are compressed already and are stored as they are.
    const bool packed = path.extension() == ".png" || path.extension() == ".ogg";
    // The last value asks for compression: "a.png" gets false, "a.txt" gets true.
    entries.push_back({path.filename().string(), {bytes.begin(), bytes.end()}, !packed});
  }
  return entries;
}

}  // namespace

std::vector<AssetPacker::Bundle> AssetPacker::MakeBundles(const fs::path& assets, const std::vector<TableSource>& tables) {
  std::vector<Bundle> bundles;
  for (const std::string& group : BundleGroups()) {
    // Added before it is known whether the group has files, because WriteBundleSet needs to see
    // the empty ones to remove their old bundles.
    Bundle& bundle = bundles.emplace_back(Bundle{group, {}});
    auto entries = GroupEntries(assets / "resources" / group);
    if (group == "Table") {
      for (const TableSource& table : tables) {
        const std::string packed = PackTable(table);
        engine::resources::BundleEntry entry{table.name + ".txt", {packed.begin(), packed.end()}, true};
        // The search relies on the entries being in name order, and inserting at the place it
        // finds keeps them so. With "A.txt" and "C.txt" present, "B.txt" goes between them, while
        // a new "C.txt" replaces the old one; the bundle never gets a second entry of that name.
        auto at = std::lower_bound(entries.begin(), entries.end(), entry.name,
                                   [](const auto& e, const std::string& name) { return e.name < name; });
        if (at != entries.end() && at->name == entry.name)
          *at = std::move(entry);
        else
          entries.insert(at, std::move(entry));
      }
    }
    // The bundle stays in the result with no bytes.
    if (entries.empty()) continue;
    std::string error;
    auto bytes = engine::resources::BundleWriter::Write(entries, error);
    if (!bytes) throw std::runtime_error("the bundle of " + group + " cannot be made: " + error);
    bundle.bytes = std::move(*bytes);
  }
  return bundles;
}

namespace {

// Each bundle at its file (a group without files loses its file), then the list of their versions
// after the lines of `list` given, at `listFile`.
void WriteBundleSet(const std::vector<AssetPacker::Bundle>& bundles, const std::function<fs::path(const std::string&)>& fileOf,
                    MarlResFrame::PathHelper::VersionDic list, const fs::path& listFile, AssetPacker::Result& result) {
  for (const AssetPacker::Bundle& bundle : bundles) {
    const fs::path file = fileOf(bundle.group);
    // Skipping the rest also keeps the group out of the version list.
    if (bundle.bytes.empty()) {
      Remove(file, result);
      continue;
    }
    if (AssetPacker::WriteIfChanged(file, std::string(bundle.bytes.begin(), bundle.bytes.end()))) result.written.push_back(file);
    // Listed even when the file was already up to date, since the list must name every bundle and
    // not just those written now.
    list[MarlResFrame::PathHelper::ABName(bundle.group)] = AssetPacker::VersionOf(bundle.bytes);
  }
  // Written last, so that a new list appears only after the bundles it names are in place.
  if (AssetPacker::WriteIfChanged(listFile, MarlResFrame::VersionList::Format(list))) result.written.push_back(listFile);
}

}  // namespace

void AssetPacker::WriteBundles(const fs::path& assets, Result& result) {
  // No tables are passed, so the Table bundle is made from the files in "resources/Table"; those
  // must be up to date before this is called.
  WriteBundleSet(MakeBundles(assets), &MarlResFrame::PathHelper::InternalBundle, {},
                 MarlResFrame::PathHelper::ResInternalPath().parent_path() / MarlResFrame::PathHelper::VersionFileName(),
                 result);
}

AssetPacker::Result AssetPacker::Publish(const fs::path& assets, const fs::path& dir, const std::string& appVersion) {
  Result result;
  const std::vector<TableSource> sources = TableSources::ReadFolder(assets / "tables", result.faults);
  TableRules::Check(sources, true, result.faults);
  if (!result.faults.empty()) return result;
  const fs::path platform = dir / MarlResFrame::PathHelper::CurPlatformName;
  MarlResFrame::PathHelper::VersionDic list;
  // Set before the bundles' lines are added; the list of the streaming assets has no such entry.
  list[MarlResFrame::VersionList::kVersionEntry] = appVersion;
  WriteBundleSet(
      MakeBundles(assets, sources),
      [&](const std::string& group) { return platform / "Res" / MarlResFrame::PathHelper::ABName(group); }, list,
      platform / MarlResFrame::PathHelper::VersionFileName(), result);
  return result;
}

const std::vector<std::string>& AssetPacker::BundleGroups() {
  static const std::vector<std::string> groups = {"UI", "Table", "Audio", "Atlas", "ExchangeImg"};
  return groups;
}

// dump() without an argument gives JSON without line breaks or indentation. The same scrambling
// call with the same key turns the text back, as the unpack command does.
std::string AssetPacker::PackTable(const TableSource& source) {
  return Common::TextScrambler::ScrambleUtf8(source.doc.dump(), Common::Utils::TableKey());
}

std::string AssetPacker::VersionOf(const std::vector<std::uint8_t>& bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  // The exclusive or comes before the multiplication, and the product wraps at 64 bits. Changing
  // either would give every bundle a new version.
  for (std::uint8_t b : bytes) hash = (hash ^ b) * 1099511628211ull;
  // Padded with zeros to 16 digits, so all versions have the same length.
  return fmt::format("{:016x}", hash);
}

bool AssetPacker::WriteIfChanged(const fs::path& path, const std::string& bytes) {
  std::error_code ec;
  // The sizes are compared first, so the old file is read only when they match.
  if (fs::is_regular_file(path, ec) && fs::file_size(path, ec) == bytes.size() && ReadAll(path) == bytes) return false;
  fs::create_directories(path.parent_path(), ec);
  // Lies in the target's folder, so the rename stays within one file system and puts the whole
  // file in place at once; the process id keeps two runs from sharing a temporary file.
  const fs::path temporary = path.string() + ".tmp" + std::to_string(getpid());
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + temporary.string());
  }
  // The stream was closed by the end of the block above, which flushes it; renaming earlier could
  // expose an incomplete file.
  fs::rename(temporary, path, ec);
  if (ec) {
    fs::remove(temporary, ec);
    throw std::runtime_error("cannot write " + path.string());
  }
  return true;
}

AssetPacker::Result AssetPacker::Build(const fs::path& assets, bool write) {
  Result result;
  const std::vector<TableSource> sources = TableSources::ReadFolder(assets / "tables", result.faults);
  TableRules::Check(sources, true, result.faults);
  // A mere check ends here, with or without faults.
  if (!result.faults.empty() || !write) return result;
  for (const TableSource& source : sources) {
    const fs::path packaged = assets / "resources" / "Table" / (source.name + ".txt");
    if (WriteIfChanged(packaged, PackTable(source))) result.written.push_back(packaged);
  }
  // Must follow the loop above, because the Table bundle is zipped from the files it writes.
  WriteBundles(assets, result);
  return result;
}

}  // namespace pack
