#include "game/mgr/GameContent.h"

#include "engine/scene/SceneManager.h"
#include "game/core/SceneType.h"
#include "game/water/LevelMgr.h"

#include <string>
#include <system_error>

namespace Game {

std::optional<std::filesystem::path> FirstMissingContent(const std::filesystem::path& assets) {
  const std::filesystem::path required[] = {
      engine::SceneManager::SceneFile(std::string(SceneTypeName(SceneType::Load))),
      engine::SceneManager::SceneFile(std::string(SceneTypeName(SceneType::Game))),
      Water::LevelMgr::PackagedFile(),
  };
  for (const std::filesystem::path& file : required) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(assets / file, ec)) return assets / file;
  }
  return std::nullopt;
}

}  // namespace Game
