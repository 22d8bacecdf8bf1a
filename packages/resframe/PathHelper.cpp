/*
 * Derives local paths and server addresses from the App's data folder, the engine's asset folder
 * and the server setting. Nothing is cached, so a changed setting or folder takes effect on the
 * next call. ResExternalPath and ResExternalPath_Version also create what they name, so asking for
 * a path, even through ExternalBundle, can write to the disk.
 */
#include "packages/resframe/PathHelper.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/scene/Assets.h"

#include <algorithm>
#include <cctype>
#include <fstream>

namespace MarlResFrame {

std::filesystem::path PathHelper::DataFolder() { return engine::App::Current().Options().dataDir; }

std::filesystem::path PathHelper::GameResPath() { return engine::Assets::Current().Path("Res"); }

std::string PathHelper::GameResExportPath() {
  return engine::Assets::Current().Path("StreamingAssets").string() + "/";
}

std::string PathHelper::ResServerUrl() {
  return engine::App::Current().GetSettings().Get(kResServerSetting, std::string("#") + kProductName);
}

std::string PathHelper::ResServerUrl_Version() { return ResServerUrl() + "/" + CurPlatformName + "/" + VersionFileName(); }

std::string PathHelper::ResServerUrl_Bundle(std::string_view name) {
  return ResServerUrl() + "/" + CurPlatformName + "/Res/" + std::string(name);
}

std::string PathHelper::VersionFileName() { return std::string("Version_") + CurPlatformName + ".txt"; }

std::string PathHelper::ABName(std::string_view group) {
  std::string name(group);
  // The group "UI/Icons" gives "UI_Icons": one flat file, not a file in a nested folder.
  std::replace(name.begin(), name.end(), '/', '_');
  return name;
}

std::filesystem::path PathHelper::InternalBundle(std::string_view group) {
  std::string name = ABName(group);
  // The unsigned char parameter matters, as std::tolower is undefined for the negative values a
  // plain char can hold.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return ResInternalPath() / name;
}

std::filesystem::path PathHelper::ExternalBundle(std::string_view group) {
  const std::filesystem::path folder = ResExternalPath();
  // Joining the name to an empty folder would give a relative path, so the empty path is handed on
  // instead.
  return folder.empty() ? folder : folder / ABName(group);
}

std::filesystem::path PathHelper::ResInternalPath() {
  return GameResExportPath() + CurPlatformName + "/res";
}

std::filesystem::path PathHelper::ResExternalPath() {
  const std::filesystem::path data = DataFolder();
  if (data.empty()) return {};
  const std::filesystem::path folder = data / "Res";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // The path is returned even after a failure, so callers still have to check the file itself.
  if (ec) engine::Log::Error("the folder {0} cannot be created: {1}", folder.string(), ec.message());
  return folder;
}

std::filesystem::path PathHelper::ResExternalPath_Version() {
  const std::filesystem::path data = DataFolder();
  if (data.empty()) return {};
  const std::filesystem::path path = data / VersionFileName();
  std::error_code ec;
  // Only a missing list is seeded; an existing one keeps its entries.
  if (!std::filesystem::exists(path, ec)) {
    std::filesystem::create_directories(data, ec);
    std::ofstream out(path, std::ios::binary);
    out << "Marl\nDax\n";
    if (!out) engine::Log::Error("the version list {0} cannot be written", path.string());
  }
  return path;
}

std::unique_ptr<std::istream> PathHelper::GetSr(const std::filesystem::path& path) {
  auto in = std::make_unique<std::ifstream>(path);
  if (!in->is_open()) return nullptr;
  return in;
}

PathHelper::VersionDic& PathHelper::AddUp(const std::string& name, VersionDic& local, const VersionDic& server) {
  // An existing entry is overwritten in place and a new one goes to the end; a name the server
  // lacks leaves the local list as it was.
  if (auto it = server.find(name); it != server.end()) local[name] = it->second;
  return local;
}

}  // namespace MarlResFrame
