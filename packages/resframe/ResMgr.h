#pragma once
// Resolves (group, asset name) in the load mode in force: the packaged resources ("group/name"),
// or one bundle per group, pooled once opened. The mode is the `loadType` of the first ResMgr
// component set up (the "Load" scene carries one), overridden for a run by the setting
// "loadMode"; until then it is Resources. Atlases are kept once loaded. All of this state
// belongs to the current App.
#include "engine/render/Sprite.h"
#include "engine/resources/ResourceKind.h"
#include "engine/scene/Component.h"
#include "packages/resframe/ABType.h"
#include "packages/resframe/LoadType.h"

#include <memory>
#include <string>
#include <string_view>

namespace MarlResFrame::Mgr {

class ResMgr : public engine::Component {
 public:
  static constexpr const char* kLoadModeSetting = "loadMode";

  // The mode chosen on the component in the scene's data.
  LoadType loadType = LoadType::Resources;

  static bool IsInit();
  static LoadType GetLoadType();
  static void SetLoadType(LoadType type);

  // The asset of kind T, or null. A missing packaged asset logs "内部资源为空！ " + path; a
  // missing or unusable bundle logs "外部资源为空！ " + its file; Editor_Res serves nothing.
  static std::shared_ptr<void> LoadAb(std::string_view group, std::string_view name,
                                      const engine::resources::ResourceKind& kind);
  template <typename T>
  static std::shared_ptr<T> LoadAb(std::string_view group, std::string_view name) {
    return std::static_pointer_cast<T>(LoadAb(group, name, engine::resources::ResourceKindOf<T>()));
  }
  template <typename T>
  static std::shared_ptr<T> LoadAb(ABType group, std::string_view name) {
    return LoadAb<T>(ToString(group), name);
  }
  // A new sprite of the whole texture with its pivot at the centre, or null.
  static engine::render::SpritePtr LoadAb_Sprite(std::string_view group, std::string_view name);
  // The sprite `sprite` of atlas `atlas` (loaded once, then kept), or null.
  static engine::render::SpritePtr LoadSpriteWithAtlas(std::string_view group, std::string_view atlas,
                                                       std::string_view sprite);

 protected:
  void Awake() override;
};

}  // namespace MarlResFrame::Mgr
