#pragma once
// The view manager: a component on the UI root (made from the "UIRoot" template on first use when
// no scene brought one), which lives for the whole process. It keeps the registry of views by
// class name and owns them, creates them on demand, has their templates loaded on their first
// Open (through ResMgr, from the "UI" group) under the root of their layer, runs the per-frame update of the shown views that ask for
// it, re-applies the language to every view, and hosts the views' routines. A second UI root
// removes itself. A view destroyed is released on the next frame.
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/input/Key.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"
#include "packages/common/table/SimpleClassName.h"
#include "packages/resframe/UIBase.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {
class Input;
}
namespace engine::render {
class Camera;
}
namespace engine::ui {
class Canvas;
}

namespace MarlResFrame::UI {

class UIMgr : public engine::Component {
 public:
  // The name of the UI root's template.
  static constexpr const char* kRootTemplate = "UIRoot";

  ~UIMgr() override;

  // The one manager, made from the UI root's template when there is none yet.
  static UIMgr& Instance();
  static UIMgr* Peek() { return instance_; }

  // The six layer roots, in UILayer order; set on the UI root's template.
  std::vector<engine::Node*> layers;

  // The registered view of class T, created if missing; no template is loaded and nothing shown.
  template <typename T>
  static T& GetUI() {
    static_assert(std::is_base_of_v<UIBase, T>);
    return static_cast<T&>(Instance().getUI(Common::SimpleClassName<T>(), std::is_base_of_v<IUI_Many, T>,
                                            [] { return std::make_unique<T>(); },
                                            [](const UIBase& v) { return dynamic_cast<const T*>(&v) != nullptr; }));
  }
  template <typename T>
  static T& OpenUI() {
    T& view = GetUI<T>();
    view.Open();
    return view;
  }
  template <typename T>
  static void CloseUI() {
    Instance().closeUI(Common::SimpleClassName<T>());
  }
  template <typename T>
  static void DestroyUI() {
    Instance().destroyUI(Common::SimpleClassName<T>());
  }
  // The bookkeeping of a view's own Close and Destroy.
  void CloseUI(UIBase& view);
  void DestroyUI(UIBase& view);

  // Views that developer tools may open by class name (the script's open-view, --view).
  template <typename T>
  static void RegisterView() {
    Openers()[Common::SimpleClassName<T>()] = [] { return static_cast<UIBase*>(&OpenUI<T>()); };
  }
  // A developer's key for a registered view: it opens the view, or closes it when it is shown.
  template <typename T>
  static void SetViewKey(engine::Key key) {
    ViewKeys().emplace_back(key, Common::SimpleClassName<T>());
  }
  // Opens the registered view named `name`; null when no such view is registered.
  static UIBase* OpenUI(std::string_view name);
  static std::vector<std::string> RegisteredViews();

  // The view's node, made from its template under its layer's root; null (logged) when the
  // template is missing, damaged, or has no "Root" child.
  engine::Node* LoadView(UIBase& view);
  void RefreshLanguage();
  engine::RoutineHandle StartCor(engine::Routine&& routine);
  void StopCor(engine::RoutineHandle handle);
  engine::Vec2 GetUiSizeDelta() const;
  engine::ui::UiRect GetUiRect() const;
  float GetUiScaleFactor() const;
  engine::render::Camera* GetCamera() const { return cam_; }

  // The shown views, back to front (layer by layer, and in each layer in sibling order).
  std::vector<UIBase*> ShownViews() const;
  // The registered (Normal) view named `name`, or the last shown Many view of that name; null
  // when there is none.
  UIBase* FindView(std::string_view name) const;
  // The back key: offered to the shown views front to back, until one takes it (the front popup
  // closes).
  void Back();

 protected:
  void Awake() override;
  void Update() override;

 private:
  using Make = std::function<std::unique_ptr<UIBase>()>;
  using IsA = std::function<bool(const UIBase&)>;
  UIBase& getUI(const std::string& name, bool many, const Make& make, const IsA& isA);
  void closeUI(const std::string& name);
  void destroyUI(const std::string& name);
  // Releases the views that no registry holds any more.
  void ReleaseDropped();
  static std::map<std::string, std::function<UIBase*()>, std::less<>>& Openers();
  static std::vector<std::pair<engine::Key, std::string>>& ViewKeys();
  // Opens or closes the views whose keys went down this frame.
  void ToggleKeyedViews(const engine::Input& input);

  static inline UIMgr* instance_ = nullptr;
  // In the order the views were registered, as the per-frame pass and the language pass walk them.
  std::vector<std::pair<std::string, UIBase*>> m_AllUIDict;
  std::vector<std::pair<std::string, std::vector<UIBase*>>> m_AllManyDict;
  std::vector<UIBase*> m_ManyDicPool;
  std::map<UILayer, engine::Node*> uiLayerDic;
  engine::ui::Canvas* canvas_ = nullptr;
  engine::render::Camera* cam_ = nullptr;
  std::vector<std::unique_ptr<UIBase>> views_;
};

}  // namespace MarlResFrame::UI
