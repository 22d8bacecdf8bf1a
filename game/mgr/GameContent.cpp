/*
 * Checks the installed files before start-up and begins decoding the loading view's pictures
 * early. Both functions work on the given assets folder and keep no state.
 */
#include "game/mgr/GameContent.h"

#include "engine/scene/SceneManager.h"
#include "game/core/SceneType.h"
#include "game/mgr/StartScene.h"
#include "game/water/LevelMgr.h"
#include "packages/resframe/ABType.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <system_error>

namespace Game {

std::optional<std::filesystem::path> FirstMissingContent(const std::filesystem::path& assets) {
  // The order decides which path is reported when several are missing: Load, Game, the level list,
  // then Update.
  const std::filesystem::path required[] = {
      engine::SceneManager::SceneFile(std::string(SceneTypeName(SceneType::Load))),
      engine::SceneManager::SceneFile(std::string(SceneTypeName(SceneType::Game))),
      Water::LevelMgr::PackagedFile(),
      engine::SceneManager::SceneFile(kUpdateSceneName),
  };
  for (const std::filesystem::path& file : required) {
    std::error_code ec;
    // With the error_code overload a failed file query does not throw; it counts as missing.
    if (!std::filesystem::is_regular_file(assets / file, ec)) return assets / file;
  }
  return std::nullopt;
}

std::unique_ptr<engine::render::PicturePrefetch> PrefetchLoadingView(const std::filesystem::path& assets) {
  const std::filesystem::path resources = assets / "resources";
  auto prefetch = std::make_unique<engine::render::PicturePrefetch>(resources / "Textures");
  std::ifstream in(resources / MarlResFrame::Mgr::ToString(MarlResFrame::Mgr::ABType::UI) / "UILoad.json");
  // Exceptions are off: malformed text gives a discarded value and an unopened file a null one, so
  // neither stops the start.
  const auto view = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
  for (const std::string& name : engine::render::PicturePrefetch::NamesIn(view)) prefetch->Add(name);
  return prefetch;
}

}  // namespace Game
