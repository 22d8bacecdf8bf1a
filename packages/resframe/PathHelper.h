#pragma once
// The folders and files that resource loading and the content update share. The platform is
// always "Android", as the bundle layout is the phone's: bundles under
// "<assets>/StreamingAssets/Android/res/<group in lower case>" and, once downloaded,
// "<data folder>/Res/<group>" with the local version list "<data folder>/Version_Android.txt".
// Without a data folder (tests) the downloaded layout is empty paths and nothing is created.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <istream>
#include <memory>
#include <string>
#include <string_view>

namespace MarlResFrame {

class PathHelper {
 public:
  // A version list: entry name -> value, in the order of the list.
  using VersionDic = nlohmann::ordered_map<std::string, std::string>;

  static constexpr const char* CurPlatformName = "Android";
  static constexpr const char* GameResEditorPath = "Assets/Res";
  // Settings key of the content server's base address ("#" + the product name by default, which
  // names no server).
  static constexpr const char* kResServerSetting = "resServerUrl";
  static constexpr const char* kProductName = "Decant";

  static std::string GetPT() { return CurPlatformName; }
  // "<assets>/Res" (not used at run time).
  static std::filesystem::path GameResPath();
  // The streaming-assets folder followed by "/".
  static std::string GameResExportPath();
  static std::string ResServerUrl();
  static std::string ResServerUrl_Version();
  // The address of a bundle file on the content server: "<ResServerUrl>/Android/Res/<name>".
  static std::string ResServerUrl_Bundle(std::string_view name);
  // "<streaming assets>/Android/res".
  static std::filesystem::path ResInternalPath();
  // "<data folder>/Res", created when missing.
  static std::filesystem::path ResExternalPath();
  // "<data folder>/Version_Android.txt", created holding the lines "Marl" and "Dax" when missing.
  static std::filesystem::path ResExternalPath_Version();

  // "Version_Android.txt": the version list's file name, locally and on the content server.
  static std::string VersionFileName();
  // A group's bundle name: the group with every "/" made "_" (a downloaded bundle's file name).
  static std::string ABName(std::string_view group);
  // The group's bundle among the streaming assets (its name in lower case).
  static std::filesystem::path InternalBundle(std::string_view group);
  // The group's downloaded bundle; empty without a data folder.
  static std::filesystem::path ExternalBundle(std::string_view group);

  // A reader of the text file, or null when it cannot be opened.
  static std::unique_ptr<std::istream> GetSr(const std::filesystem::path& path);
  // Copies the server list's entry for `name` (if it has one) into the local list; answers it.
  static VersionDic& AddUp(const std::string& name, VersionDic& local, const VersionDic& server);

 private:
  static std::filesystem::path DataFolder();
};

}  // namespace MarlResFrame
