#pragma once
// The settings the MarlPlatform package reads, with their built-in values; the game registers
// them at start-up (a settings file may override them).
#include <string>

namespace engine {
class Settings;
}

namespace MarlPlatform {

class PlatformSettings {
 public:
  static constexpr const char* kPackageNameSetting = "packageName";  // the store page's identifier
  static constexpr const char* kPackageName = "com.Brimvale.Decant";

  static void Register(engine::Settings& settings);
  static std::string PackageName();
};

}  // namespace MarlPlatform
