#pragma once
// The Common package's component types, for editor data: "CameraMgr", "Cam_BoundsAnchors",
// "UIButton", "UIText", "UITextPro", "UIImage", "UIBgAdapter", "LanguageItem".
namespace engine {
class ComponentRegistry;
}

namespace Common {

void RegisterCommonComponents(engine::ComponentRegistry& registry);

}  // namespace Common
