/*
 * Turns files and folders on disk into the JSON documents the table rules check. ReadFolder
 * gathers the candidates and passes each to Read, which parses a file as JSON or, for a folder,
 * lets ReadPictures build the records from its images. Problems go to the shared fault list, and
 * reading goes on with the next source or picture.
 */
#include "tools/pack/TableSource.h"

#include "engine/crypto/Base64.h"
#include "packages/resframe/PathUtils.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>

namespace pack {
namespace fs = std::filesystem;
namespace {

// Binary mode keeps picture bytes unchanged on platforms that translate line ends, and
// istreambuf_iterator does not skip whitespace as formatted reading would.
bool ReadBytes(const fs::path& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

std::optional<TableSource> ReadPictures(const fs::path& folder, Faults& faults) {
  TableSource source{folder.filename().string(), folder.string() + "/", nlohmann::ordered_json::array()};
  std::vector<std::pair<int, fs::path>> pictures;
  for (const std::string& file : MarlResFrame::PathUtils::GetFilePath(folder)) {
    const fs::path path = file;
    const std::string stem = path.stem().string();
    int key = 0;
    auto [end, ec] = std::from_chars(stem.data(), stem.data() + stem.size(), key);
    // from_chars stops at the first character that does not fit, so the end must be checked too:
    // "12a" yields 12 with "a" left over and is refused. A number too large for int sets `ec`.
    if (path.extension() != ".png" || ec != std::errc() || end != stem.data() + stem.size()) {
      faults.push_back({source.file + path.filename().string(), "", "", "is not a picture named after its card number (KEY.png)"});
      continue;
    }
    pictures.emplace_back(key, path);
  }
  // Sorts by number, so 2 comes before 10, where sorting by name would put "10.png" first.
  std::sort(pictures.begin(), pictures.end());
  for (const auto& [key, path] : pictures) {
    std::string bytes;
    if (!ReadBytes(path, bytes)) {
      faults.push_back({path.string(), "", "", "cannot be read"});
      continue;
    }
    const std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
    source.doc.push_back({{"key", key}, {"data", engine::crypto::Base64Encode(data)}});
  }
  return source;
}

}  // namespace

std::optional<TableSource> TableSources::Read(const fs::path& path, Faults& faults) {
  std::error_code ec;
  // The error_code form does not throw; a path that does not exist counts as no folder and ends as
  // "cannot be read" below.
  if (fs::is_directory(path, ec)) return ReadPictures(path, faults);
  TableSource source{path.stem().string(), path.string(), {}};
  std::string text;
  if (!ReadBytes(path, text)) {
    faults.push_back({source.file, "", "", "cannot be read"});
    return std::nullopt;
  }
  try {
    source.doc = nlohmann::ordered_json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    faults.push_back({source.file, "", "", std::string("does not parse: ") + e.what()});
    return std::nullopt;
  }
  return source;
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
  // Makes the order of sources, and so of their faults, independent of how the file system lists
  // them.
  std::sort(paths.begin(), paths.end());
  for (const fs::path& path : paths) {
    if (auto source = Read(path, faults)) sources.push_back(std::move(*source));
  }
  return sources;
}

}  // namespace pack
