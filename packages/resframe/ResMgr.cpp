/*
 * Serves assets out of one state shared by all callers: the mode, the opened bundles and the
 * loaded atlases. The first component's Awake settles the mode, and the static loaders consult it
 * on each call. Sprites and atlases go through LoadAb too, which asks the pool before it looks at
 * the mode, so a bundle already opened keeps serving its group after SetLoadType.
 */
#include "packages/resframe/ResMgr.h"

#include "engine/core/App.h"
#include "engine/core/LazyInstance.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/resources/ResourceBundle.h"
#include "engine/resources/ResourceFolder.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/scene/Node.h"
#include "packages/common/util/Utils.h"
#include "packages/resframe/PathHelper.h"

#include <map>
#include <optional>

namespace MarlResFrame::Mgr {
namespace {

using engine::resources::ResourceBundle;

// The maps compare with std::less<> so that a string_view can be looked up without building a
// string. Atlases are keyed by their name alone, without the group, so atlas names must be unique
// across groups.
struct ResMgrState {
  bool isInit = false;
  LoadType loadType = LoadType::Resources;
  std::map<std::string, std::shared_ptr<ResourceBundle>, std::less<>> abPool;
  std::optional<std::map<std::string, std::shared_ptr<engine::resources::SpriteAtlas>, std::less<>>> spriteAtlasDic;
};

ResMgrState& State() {
  return engine::LazyInstance<ResMgrState>::Get([] { return new ResMgrState(); });
}

}  // namespace

bool ResMgr::IsInit() { return State().isInit; }

LoadType ResMgr::GetLoadType() { return State().loadType; }

void ResMgr::SetLoadType(LoadType type) { State().loadType = type; }

void ResMgr::Awake() {
  ResMgrState& state = State();
  if (state.isInit) {
    // A later manager removes its own node and leaves the mode in force untouched.
    engine::Node::Destroy(&GetNode());
    return;
  }
  engine::Node::DontDestroyOnLoad(&GetNode());
  state.isInit = true;
  // Set before the setting is read, so an empty or unknown setting leaves the component's mode
  // standing.
  state.loadType = loadType;
  const std::string chosen = engine::App::Current().GetSettings().Get(kLoadModeSetting);
  if (chosen.empty()) return;
  if (std::optional<LoadType> type = ParseLoadType(chosen))
    state.loadType = *type;
  else
    engine::Log::Error("setting {0} = \"{1}\" is no load mode; {2} stays", kLoadModeSetting, chosen, ToString(loadType));
}

std::shared_ptr<void> ResMgr::LoadAb(std::string_view group, std::string_view name,
                                     const engine::resources::ResourceKind& kind) {
  ResMgrState& state = State();
  const std::string asset(name);
  if (auto pooled = state.abPool.find(group); pooled != state.abPool.end()) {
    if (std::shared_ptr<void> found = kind.load(*pooled->second, asset)) return found;
    // A pooled bundle that lacks the asset is dropped and the search goes on by mode; in the
    // bundle modes this opens the file again, so one replaced on disk since is picked up.
    state.abPool.erase(pooled);
  }
  if (state.loadType == LoadType::Resources) {
    const std::string path = std::string(group) + "/" + asset;
    if (std::shared_ptr<void> found = kind.load(engine::resources::ResourceFolder::Packaged(), path)) return found;
    engine::Log::Error("内部资源为空！ {0}", path);
    return nullptr;
  }
  // Editor_Res ends here, as does a number outside the enum.
  if (state.loadType != LoadType::StreamingAssets && state.loadType != LoadType::WebAB) return nullptr;
  const std::filesystem::path file = state.loadType == LoadType::StreamingAssets ? PathHelper::InternalBundle(group)
                                                                                : PathHelper::ExternalBundle(group);
  std::shared_ptr<ResourceBundle> bundle;
  std::error_code ec;
  // A downloaded bundle may be absent, and its path is empty without a data folder, so it is
  // tested first; a streaming-assets bundle goes straight to Open.
  if (state.loadType == LoadType::StreamingAssets || (!file.empty() && std::filesystem::is_regular_file(file, ec))) {
    std::string error;
    bundle = ResourceBundle::Open(file, error);
  }
  if (!bundle) {
    engine::Log::Error("外部资源为空！ {0}", file.empty() ? PathHelper::ABName(group) : file.string());
    return nullptr;
  }
  // Pooled before the asset is looked up, so the bundle stays open for its group even when this
  // asset is missing and null is returned.
  state.abPool[std::string(group)] = bundle;
  return kind.load(*bundle, asset);
}

engine::render::SpritePtr ResMgr::LoadAb_Sprite(std::string_view group, std::string_view name) {
  auto texture = LoadAb<engine::render::Texture>(group, name);
  return texture ? Common::Utils::TextureToSprite(texture) : nullptr;
}

engine::render::SpritePtr ResMgr::LoadSpriteWithAtlas(std::string_view group, std::string_view atlas,
                                                      std::string_view sprite) {
  ResMgrState& state = State();
  if (!state.spriteAtlasDic) state.spriteAtlasDic.emplace();
  auto& atlases = *state.spriteAtlasDic;
  std::shared_ptr<engine::resources::SpriteAtlas> found;
  if (auto it = atlases.find(atlas); it != atlases.end()) {
    found = it->second;
  } else if ((found = LoadAb<engine::resources::SpriteAtlas>(group, atlas))) {
    // Only a loaded atlas is kept; after a failure the next call tries again.
    atlases.emplace(std::string(atlas), found);
  }
  return found ? found->GetSprite(sprite) : nullptr;
}

}  // namespace MarlResFrame::Mgr
