#pragma once
// Small file and path helpers of the resource framework's tools. Paths come back with "/" as the
// separator; listings are sorted by name so they are the same on every machine, and skip ".meta"
// files.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace MarlResFrame {

class PathUtils {
 public:
  // Every backslash replaced by "/".
  static std::string NormalizePath(std::string_view path);
  // The first `oldValue` in `text` replaced by `newValue`; the text unchanged when there is none.
  static std::string ReplaceFirst(std::string_view text, std::string_view oldValue, std::string_view newValue);
  // The normalised path without the first "<root>/".
  static std::string GetBundleNameWithPath(std::string_view path, std::string_view root);
  // Every file below the folder: each subfolder's files first (recursively), then its own.
  static std::vector<std::filesystem::path> GetFiles(const std::filesystem::path& folder);
  static std::vector<std::string> GetFilesPath(const std::filesystem::path& folder);
  // The names of the folder's direct subfolders.
  static std::vector<std::string> GetFolderPath(const std::filesystem::path& folder);
  // The files directly in the folder, as normalised full paths.
  static std::vector<std::string> GetFilePath(const std::filesystem::path& folder);
  static void CreateFolderByFilePath(const std::filesystem::path& filePath);
  static void CreateFolder(const std::filesystem::path& folder);
  // The normalised full path with the first `root` replaced by "Assets".
  static std::string GetRelativePath(std::string_view fullPath, std::string_view root);
  // `root` without its first "Assets", followed by the normalised relative path.
  static std::string GetAbsolutelyPath(std::string_view relativePath, std::string_view root);
  // Logs "外部路径 " + path, makes the parent folder and writes the bytes over any file there.
  static bool WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
};

}  // namespace MarlResFrame
