#pragma once
// Base of every view: one node tree made from the view's template on its first Open, shown in
// front of its layer on every Open, hidden (and kept) by Close, dropped by Destroy. OnInit runs
// once per tree, before the first OnLanguage and OnShow; OnLanguage at the tree's creation and at
// every language refresh; OnShow at every Open; OnClose once hidden, with the view's routines
// stopped; OnDestroy before the tree goes. Routines started through the view run on the view
// manager's host and end at Close or Destroy at the latest. Nodes are looked up by slash-separated
// paths below the view's node ("Root/Bottom/AddBt").
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/scene/Node.h"
#include "packages/resframe/IUI.h"

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine::ui {
class RectTransform;
}

namespace MarlResFrame::UI {

class UIBase : public IUI {
 public:
  ~UIBase() override;

  UILayer GetUILayer() const override { return uiLayer_; }
  UIType GetUIType() const override { return UIType::Normal; }
  bool IsLua() const override { return false; }
  void OnInit() override = 0;
  virtual void OnShow() = 0;

  void Open() override;
  void Show() override;
  void OnLanguage() override;
  void OnUpdate() override {}
  void Close() override;
  // The back key (Escape, the window's back gesture) while this view is the front one shown:
  // answers whether the view took it. A plain view lets it pass to the views behind.
  virtual bool OnBack() { return false; }
  void Destroy() final;
  // A script hook; no view is scripted.
  void OnLuaInit() final {}

  bool IsInit() const final { return isInit_; }
  bool IsShow() const final { return isShow_; }
  void SetIsShow(bool show) final { isShow_ = show; }
  bool IsUpdate() const final { return isUpdate_; }
  void SetIsUpdate(bool update) final { isUpdate_ = update; }
  const std::vector<UIText*>& UITexts() const final { return uITexts_; }
  const std::vector<UITextPro*>& UITextPros() const final { return uITextPros_; }

  engine::RoutineHandle StartCor(engine::Routine&& routine);
  // Always answers an empty handle, for the caller to keep in its own field.
  engine::RoutineHandle StopCor(engine::RoutineHandle handle);
  // `action` (when given) after `seconds` of game time, unless the view closes first.
  engine::RoutineHandle Wait(float seconds, std::function<void()> action);

  // The class's own name ("UIGame"): it keys the registry, names the template and the node.
  std::string ClassName() const;
  // The view's node, null until the first Open and after Destroy.
  engine::Node* ViewNode() const { return m_ViewNode; }

 protected:
  engine::Node* game() const { return m_ViewNode; }

  // Shrinks a rectangle stretched over the screen to the screen's safe area.
  virtual void AdjustSafeArea(engine::ui::RectTransform& rect);
  virtual void OnClose() {}
  virtual void OnDestroy() {}

  // Below the view's node; a missing node or component is logged unless `ignoreError`.
  engine::Node* Find(std::string_view path) const { return Find(m_ViewNode, path, false); }
  template <typename T>
  T* Find(std::string_view path) const {
    return Find<T>(m_ViewNode, path, false);
  }
  static engine::Node* Find(engine::Node* node, std::string_view path, bool ignoreError);
  template <typename T>
  static T* Find(engine::Node* node, std::string_view path, bool ignoreError) {
    engine::Node* found = node ? node->Find(path) : nullptr;
    if (!found) {
      if (!ignoreError) LogMissingWidget(path);
      return nullptr;
    }
    T* component = found->GetComponent<T>();
    if (!component && !ignoreError) LogMissingComponent(typeid(T));
    return component;
  }
  // The text of a language key for the language pass: the game's language table's, unless a
  // package's views read their own.
  virtual std::string KeyText(const std::string& key) const;
  // Gathers the view's text widgets again, hidden ones too, for the language pass: after rows
  // have been cloned into the view.
  void CollectTexts();
  // A new copy of the node at `path` as the view's template made it, under that node's parent
  // and named `name`: a row cloned from the row the template holds. Null (logged) when the
  // template has no such node.
  engine::Node* CloneFromTemplate(std::string_view path, const std::string& name);
  // Find of a text widget, registered for the language pass when it is one it does not know yet
  // (a widget of a row made after the first Open).
  template <typename T>
  T* FindText(std::string_view path) {
    T* text = Find<T>(path);
    if constexpr (std::is_same_v<T, UIText> || std::is_same_v<T, UITextPro>) Register(text);
    return text;
  }

 private:
  static void LogMissingWidget(std::string_view path);
  static void LogMissingComponent(const std::type_info& type);
  void Register(UIText* text);
  void Register(UITextPro* text);
  void StopRoutines();

  engine::Node* m_ViewNode = nullptr;
  UILayer uiLayer_ = UILayer::Ground;
  bool isInit_ = false;
  bool isShow_ = false;
  bool isUpdate_ = false;
  std::vector<UIText*> uITexts_;
  std::vector<UITextPro*> uITextPros_;
  std::vector<engine::RoutineHandle> routines_;
};

}  // namespace MarlResFrame::UI
