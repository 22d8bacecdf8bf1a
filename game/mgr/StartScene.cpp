/*
 * Picks the first scene's name from the resource server address, which is read afresh at each
 * call.
 */
#include "game/mgr/StartScene.h"

#include "engine/core/Browser.h"
#include "game/core/SceneType.h"
#include "packages/resframe/PathHelper.h"

namespace Game {

std::string StartScene() {
  if (engine::Browser::IsWebAddress(MarlResFrame::PathHelper::ResServerUrl())) return kUpdateSceneName;
  return std::string(SceneTypeName(SceneType::Load));
}

}  // namespace Game
