/*
 * Turns a folder of plain table sources into named JSON documents for the table checks. ReadFolder
 * lists and sorts the entries and gives each to Read, which sends a folder to ReadPictures and a
 * file through ReadBytes to Parse. A source that fails adds a fault and is left out while the
 * others are still read, so the caller has to look at the faults as well as the result.
 */
#include "tools/pack/TableSource.h"

#include "engine/core/JsonScan.h"
#include "engine/core/RegularFile.h"
#include "engine/crypto/Base64.h"
#include "packages/resframe/PathUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace pack {
namespace fs = std::filesystem;
namespace {

// The file's bytes, or nothing with a fault naming it.
std::optional<std::string> ReadBytes(const fs::path& path, const std::string& name, Faults& faults) {
  std::string error;
  std::optional<std::string> bytes = engine::RegularFile::Read(path, TableSources::kMaxFileBytes, error);
  if (!bytes) faults.push_back({name, "", "", error});
  return bytes;
}

std::optional<TableSource> ReadPictures(const fs::path& folder, Faults& faults) {
  // Starts as an empty list, not null, so a folder without a usable picture still reads as a table
  // with no records.
  TableSource source{folder.filename().string(), folder.string() + "/", nlohmann::ordered_json::array()};
  std::vector<std::pair<int, fs::path>> pictures;
  for (const std::string& file : MarlResFrame::PathUtils::GetFilePath(folder)) {
    const fs::path path = file;
    const std::string stem = path.stem().string();
    int key = 0;
    auto [end, ec] = std::from_chars(stem.data(), stem.data() + stem.size(), key);
    // The whole stem must be a number that fits an int: `12a` stops before the end, and a number
    // too large sets ec.
    if (path.extension() != ".png" || ec != std::errc() || end != stem.data() + stem.size()) {
      faults.push_back({source.file + path.filename().string(), "", "", "is not a picture named after its card number (KEY.png)"});
      continue;
    }
    pictures.emplace_back(key, path);
  }
  // Sorted by number first, so 2.png comes before 10.png. `01.png` and `1.png` both give key 1,
  // which the record checks then report as a repeated key.
  std::sort(pictures.begin(), pictures.end());
  for (const auto& [key, path] : pictures) {
    const std::optional<std::string> bytes = ReadBytes(path, path.string(), faults);
    if (!bytes) continue;
    const std::vector<std::uint8_t> data(bytes->begin(), bytes->end());
    source.doc.push_back({{"key", key}, {"data", engine::crypto::Base64Encode(data)}});
  }
  return source;
}

}  // namespace

std::optional<TableSource> TableSources::Read(const fs::path& path, Faults& faults) {
  std::error_code ec;
  // A failed lookup counts as not being a folder, and the path then goes to ReadBytes.
  if (fs::is_directory(path, ec)) return ReadPictures(path, faults);
  const std::optional<std::string> text = ReadBytes(path, path.string(), faults);
  if (!text) return std::nullopt;
  return Parse(path.stem().string(), path.string(), *text, faults);
}

std::optional<TableSource> TableSources::Parse(const std::string& name, const std::string& file, std::string_view text,
                                               Faults& faults) {
  // Scanned first: the parser would throw on a number too large for a double, and a text nested
  // too deep would exhaust the stack in the checks that copy and print it.
  if (const engine::JsonScan::Fault fault = engine::JsonScan::Scan(text); !fault.Ok()) {
    // Entries count from 1, like the `#N` names in the table checks; 0 leaves the record unnamed.
    const std::string record = fault.entry > 0 ? fmt::format("#{}", fault.entry) : "";
    faults.push_back({file, record, fault.member, "does not parse: " + fault.text});
    return std::nullopt;
  }
  return TableSource{name, file, nlohmann::ordered_json::parse(text)};
}

std::vector<TableSource> TableSources::ReadFolder(const fs::path& folder, Faults& faults) {
  std::vector<TableSource> sources;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    faults.push_back({folder.string(), "", "", "is not a folder of table sources"});
    return sources;
  }
  std::vector<fs::path> paths;
  for (const std::string& name : MarlResFrame::PathUtils::GetFolderPath(folder)) paths.push_back(folder / name);
  for (const std::string& file : MarlResFrame::PathUtils::GetFilePath(folder))
    if (fs::path(file).extension() == ".json") paths.push_back(file);
  // Sorting keeps the order of sources and faults independent of how the disk lists them.
  std::sort(paths.begin(), paths.end());
  for (const fs::path& path : paths) {
    if (auto source = Read(path, faults)) sources.push_back(std::move(*source));
  }
  return sources;
}

}  // namespace pack
