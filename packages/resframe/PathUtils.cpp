/*
 * Lists folders, rewrites path text and writes files. The listings rest on Entries, which reads
 * and sorts a single level; GetFiles recurses over it, and the text variants pass their results
 * through AbsoluteText. The rewriting functions replace the first textual match and know nothing
 * of path components, so the root they are given has to be spelled as it appears in the path.
 */
#include "packages/resframe/PathUtils.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <fstream>

namespace MarlResFrame {
namespace fs = std::filesystem;
namespace {

// The folder's entries of one sort (files or folders), by name; a folder that cannot be read
// (or read to its end) lists what could be.
std::vector<fs::path> Entries(const fs::path& folder, bool folders) {
  std::vector<fs::path> found;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (folders ? it->is_directory(ec) : it->is_regular_file(ec)) {
      if (!folders && it->path().extension() == ".meta") continue;
      found.push_back(it->path());
    }
    // The loop condition tests ec, so an entry whose kind could not be read would otherwise end
    // the walk; an error from increment still ends it.
    ec.clear();
  }
  // Directory iteration has no specified order, so the sort is what makes listings repeatable.
  std::sort(found.begin(), found.end());
  return found;
}

std::string AbsoluteText(const fs::path& file) {
  std::error_code ec;
  const fs::path absolute = fs::absolute(file, ec);
  return PathUtils::NormalizePath((ec ? file : absolute).string());
}

}  // namespace

std::string PathUtils::NormalizePath(std::string_view path) {
  std::string out(path);
  std::replace(out.begin(), out.end(), '\\', '/');
  return out;
}

std::string PathUtils::ReplaceFirst(std::string_view text, std::string_view oldValue, std::string_view newValue) {
  std::string out(text);
  // find matches an empty text at position 0, which would put the new value in front.
  if (oldValue.empty()) return out;
  if (std::size_t at = out.find(oldValue); at != std::string::npos) out.replace(at, oldValue.size(), newValue);
  return out;
}

std::string PathUtils::GetBundleNameWithPath(std::string_view path, std::string_view root) {
  // "Assets\Res\UI\a.png" with the root "Assets/Res" gives "UI/a.png". The root is not normalised,
  // so it must already use "/".
  return ReplaceFirst(NormalizePath(path), std::string(root) + "/", "");
}

std::vector<fs::path> PathUtils::GetFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  // The order holds within each folder and not over the whole list: "sub/b.txt" comes before
  // "a.txt".
  for (const fs::path& sub : Entries(folder, true)) {
    std::vector<fs::path> inner = GetFiles(sub);
    files.insert(files.end(), inner.begin(), inner.end());
  }
  std::vector<fs::path> own = Entries(folder, false);
  files.insert(files.end(), own.begin(), own.end());
  return files;
}

std::vector<std::string> PathUtils::GetFilesPath(const fs::path& folder) {
  std::vector<std::string> paths;
  for (const fs::path& file : GetFiles(folder)) paths.push_back(AbsoluteText(file));
  return paths;
}

std::vector<std::string> PathUtils::GetFolderPath(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::path& sub : Entries(folder, true)) names.push_back(sub.filename().string());
  return names;
}

std::vector<std::string> PathUtils::GetFilePath(const fs::path& folder) {
  std::vector<std::string> paths;
  for (const fs::path& file : Entries(folder, false)) paths.push_back(AbsoluteText(file));
  return paths;
}

void PathUtils::CreateFolderByFilePath(const fs::path& filePath) { CreateFolder(filePath.parent_path()); }

void PathUtils::CreateFolder(const fs::path& folder) {
  std::error_code ec;
  // A bare file name has an empty parent, which needs no folder. An error is dropped here;
  // WriteFile notices it when the stream fails to open.
  if (!folder.empty()) fs::create_directories(folder, ec);
}

std::string PathUtils::GetRelativePath(std::string_view fullPath, std::string_view root) {
  // "D:\Game\Assets\Res\a.png" with the root "D:/Game/Assets" gives "Assets/Res/a.png".
  return ReplaceFirst(NormalizePath(fullPath), root, "Assets");
}

std::string PathUtils::GetAbsolutelyPath(std::string_view relativePath, std::string_view root) {
  // The way back: the root "D:/Game/Assets" is cut to "D:/Game/", and "Assets/Res/a.png" is
  // appended to it.
  return ReplaceFirst(root, "Assets", "") + NormalizePath(relativePath);
}

bool PathUtils::WriteFile(const fs::path& path, std::span<const std::uint8_t> bytes) {
  engine::Log::Debug("外部路径 {0}", path.string());
  CreateFolderByFilePath(path);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A stream that failed to open is already in a failed state, so this one test covers opening and
  // writing.
  if (!out) engine::Log::Error("the file {0} cannot be written", path.string());
  return static_cast<bool>(out);
}

}  // namespace MarlResFrame
