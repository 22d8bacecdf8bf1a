/*
 * Creates, finds, orders and releases the views. views_ owns them, while the name lists and the
 * pool hold plain pointers into it; a view that none of these lists holds is freed at the start of
 * the next Update. Normal views stay in m_AllUIDict until destroyed, whereas Many views move
 * between m_AllManyDict, while handed out, and m_ManyDicPool, once closed. The openers and
 * developer keys live outside the manager, so views can be registered before one exists.
 */
#include "packages/resframe/UIMgr.h"

#include "engine/core/LazyInstance.h"
#include "engine/input/Input.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/ui/Canvas.h"
#include "packages/resframe/ResMgr.h"

#include <algorithm>

namespace MarlResFrame::UI {
namespace {

struct ViewOpeners {
  std::map<std::string, std::function<UIBase*()>, std::less<>> byName;
  std::vector<std::pair<engine::Key, std::string>> keys;
};

ViewOpeners& Views() {
  return engine::LazyInstance<ViewOpeners>::Get([] { return new ViewOpeners(); });
}

// A linear search by name over a list of pairs, which keeps the order of insertion that a map
// would lose. Answers end() when the name is absent.
template <typename List>
auto FindEntry(List& list, std::string_view name) {
  return std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.first == name; });
}

}  // namespace

UIMgr::~UIMgr() {
  // A second UI root that removes itself must not clear the pointer to the manager in use.
  if (instance_ == this) instance_ = nullptr;
}

UIMgr& UIMgr::Instance() {
  if (!instance_) {
    // Instantiating the template runs Awake on its UIMgr, which sets instance_; hence the second
    // test below rather than a use of the result.
    if (auto root = engine::TemplateLibrary::Current().Find(kRootTemplate)) root->Instantiate();
    if (!instance_) {
      // Without its template the manager still works: views then have no layer to hang under.
      engine::Log::Error("the UI root template \"{0}\" has no UIMgr; views open without layers", kRootTemplate);
      engine::Node::Create(kRootTemplate).AddComponent<UIMgr>();
    }
  }
  return *instance_;
}

std::map<std::string, std::function<UIBase*()>, std::less<>>& UIMgr::Openers() { return Views().byName; }

std::vector<std::pair<engine::Key, std::string>>& UIMgr::ViewKeys() { return Views().keys; }

void UIMgr::ToggleKeyedViews(const engine::Input& input) {
  for (const auto& [key, name] : ViewKeys()) {
    if (!input.KeyDown(key)) continue;
    // FindView answers a Normal view even when it is hidden, so the shown flag decides between
    // closing and opening. A view not created yet gives null and is opened.
    if (UIBase* view = FindView(name); view && view->IsShow())
      view->Close();
    else
      OpenUI(name);
  }
}

UIBase* UIMgr::OpenUI(std::string_view name) {
  auto& openers = Openers();
  auto it = openers.find(name);
  return it == openers.end() ? nullptr : it->second();
}

std::vector<std::string> UIMgr::RegisteredViews() {
  std::vector<std::string> names;
  for (const auto& [name, open] : Openers()) names.push_back(name);
  return names;
}

void UIMgr::Awake() {
  // The first manager stays; a later one drops its whole node before it touches the layers or the
  // canvas.
  if (instance_ && instance_ != this) {
    engine::Node::Destroy(&GetNode());
    return;
  }
  instance_ = this;
  engine::Node::DontDestroyOnLoad(&GetNode());
  // The index is the UILayer value, so layers[2] becomes the root of Middle. A layer beyond the
  // end of the list gets no entry, and LoadView then passes a null parent.
  for (std::size_t i = 0; i < layers.size(); ++i) uiLayerDic[static_cast<UILayer>(i)] = layers[i];
  if (engine::Node* node = GetNode().Find("UICanvas")) canvas_ = node->GetComponent<engine::ui::Canvas>();
  if (engine::Node* node = GetNode().Find("UICamera")) cam_ = node->GetComponent<engine::render::Camera>();
  // The interface draws as an overlay without it; enabled, it would take the world's place as
  // the main camera.
  if (cam_) cam_->SetEnabled(false);
  SetWantsUpdate(true);
}

// A Normal name maps to one view, made on the first request. A Many request first reuses a pooled
// view of the same class that is not shown, and makes a new one only when there is none.
UIBase& UIMgr::getUI(const std::string& name, bool many, const Make& make, const IsA& isA) {
  if (!many) {
    if (auto it = FindEntry(m_AllUIDict, name); it != m_AllUIDict.end()) return *it->second;
    views_.push_back(make());
    m_AllUIDict.emplace_back(name, views_.back().get());
    return *views_.back();
  }
  UIBase* view = nullptr;
  for (UIBase* pooled : m_ManyDicPool)
    if (isA(*pooled) && !pooled->IsShow()) {
      view = pooled;  // it stays in the pool
      break;
    }
  if (!view) {
    views_.push_back(make());
    view = views_.back().get();
  }
  // A reused view may already be listed under its name, so it is added only when missing; the list
  // is in the order of handing out.
  auto it = FindEntry(m_AllManyDict, name);
  if (it == m_AllManyDict.end()) {
    m_AllManyDict.emplace_back(name, std::vector<UIBase*>{view});
  } else if (std::find(it->second.begin(), it->second.end(), view) == it->second.end()) {
    it->second.push_back(view);
  }
  return *view;
}

void UIMgr::closeUI(const std::string& name) {
  if (auto it = FindEntry(m_AllUIDict, name); it != m_AllUIDict.end()) {
    it->second->Close();
    return;
  }
  if (auto it = FindEntry(m_AllManyDict, name); it != m_AllManyDict.end()) {
    // Walks a copy, because closing a view takes it out of this very list through CloseUI. The
    // last handed out view that is shown is the one closed.
    const std::vector<UIBase*> handedOut = it->second;
    for (auto view = handedOut.rbegin(); view != handedOut.rend(); ++view)
      if ((*view)->IsShow()) {
        (*view)->Close();
        return;
      }
  }
}

void UIMgr::destroyUI(const std::string& name) {
  if (auto it = FindEntry(m_AllUIDict, name); it != m_AllUIDict.end()) {
    it->second->Destroy();
    return;
  }
  // Unlike closeUI, this takes the last view handed out whether it is shown or not.
  if (auto it = FindEntry(m_AllManyDict, name); it != m_AllManyDict.end() && !it->second.empty())
    it->second.back()->Destroy();
}

// A closed Normal view needs no bookkeeping, since it stays registered for the next Open. A Many
// view leaves the handed-out list and becomes available to getUI through the pool.
void UIMgr::CloseUI(UIBase& view) {
  if (!dynamic_cast<IUI_Many*>(&view)) return;
  if (auto it = FindEntry(m_AllManyDict, view.ClassName()); it != m_AllManyDict.end()) std::erase(it->second, &view);
  m_ManyDicPool.push_back(&view);
}

// Only the plain pointers go here; the object stays in views_ until ReleaseDropped, so a view can
// be destroyed from within its own methods.
void UIMgr::DestroyUI(UIBase& view) {
  const std::string name = view.ClassName();
  if (dynamic_cast<IUI_Many*>(&view)) {
    if (auto it = std::find(m_ManyDicPool.begin(), m_ManyDicPool.end(), &view); it != m_ManyDicPool.end())
      m_ManyDicPool.erase(it);
    if (auto it = FindEntry(m_AllManyDict, name); it != m_AllManyDict.end()) std::erase(it->second, &view);
  }
  if (auto it = FindEntry(m_AllUIDict, name); it != m_AllUIDict.end()) m_AllUIDict.erase(it);
}

engine::Node* UIMgr::LoadView(UIBase& view) {
  const std::string name = view.ClassName();
  const auto found = Mgr::ResMgr::LoadAb<engine::Template>(Mgr::ABType::UI, name);
  if (!found) return nullptr;  // ResMgr said why
  auto layer = uiLayerDic.find(view.GetUILayer());
  engine::Node* parent = layer == uiLayerDic.end() ? nullptr : layer->second;
  int faults = 0;
  engine::Node& node = found->Instantiate(parent, name, &faults);
  // Damage is reported ahead of a missing "Root". In both cases the half-made node is destroyed
  // below, so a failed load leaves nothing under the layer.
  const char* why = faults > 0 ? "its template is damaged (see above)" : !node.Find("Root") ? "its template has no \"Root\"" : nullptr;
  if (why) {
    engine::Log::Error("the view {0} is not opened: {1}", name, why);
    engine::Node::Destroy(&node);
    return nullptr;
  }
  return &node;
}

void UIMgr::RefreshLanguage() {
  // Hidden views are refreshed too, as only IsInit counts. The loops walk copies, so an OnLanguage
  // that opens or destroys a view does not upset them.
  for (const auto& [name, view] : std::vector(m_AllUIDict))
    if (view->IsInit()) view->OnLanguage();
  for (const auto& [name, list] : std::vector(m_AllManyDict))
    for (UIBase* view : list)
      if (view->IsInit()) view->OnLanguage();
}

void UIMgr::Update() {
  // Comes first, before this frame's view callbacks run, so that no view is freed while the loops
  // below hold pointers to it.
  ReleaseDropped();
  const engine::Input& input = engine::Input::Current();
  if (input.KeyDown(engine::Key::Escape) || input.KeyDown(engine::Key::Back)) Back();
  ToggleKeyedViews(input);
  for (const auto& [name, view] : std::vector(m_AllUIDict))
    if (view->IsShow() && view->IsUpdate()) view->OnUpdate();
}

void UIMgr::Back() {
  // The list runs back to front, so it is walked in reverse; the first view whose OnBack answers
  // true ends the pass, and one press closes at most one popup.
  const std::vector<UIBase*> shown = ShownViews();
  for (auto view = shown.rbegin(); view != shown.rend(); ++view)
    if ((*view)->OnBack()) return;
}

void UIMgr::ReleaseDropped() {
  const auto held = [this](const UIBase* view) {
    if (std::find(m_ManyDicPool.begin(), m_ManyDicPool.end(), view) != m_ManyDicPool.end()) return true;
    for (const auto& [name, v] : m_AllUIDict)
      if (v == view) return true;
    for (const auto& [name, list] : m_AllManyDict)
      if (std::find(list.begin(), list.end(), view) != list.end()) return true;
    return false;
  };
  std::erase_if(views_, [&](const std::unique_ptr<UIBase>& view) { return !held(view.get()); });
}

engine::RoutineHandle UIMgr::StartCor(engine::Routine&& routine) { return StartRoutine(std::move(routine)); }

void UIMgr::StopCor(engine::RoutineHandle handle) {
  if (handle) StopRoutine(handle);
}

engine::Vec2 UIMgr::GetUiSizeDelta() const { return GetUiRect().Size(); }

// Without a canvas the rectangle is a default one, and the scale factor below is 1.
engine::ui::UiRect UIMgr::GetUiRect() const { return canvas_ ? canvas_->Rect() : engine::ui::UiRect{}; }

float UIMgr::GetUiScaleFactor() const { return canvas_ ? canvas_->ScaleFactor() : 1.f; }

// First gathers the shown views that have a node, then sorts them by walking the layer roots and
// matching children to nodes. A view whose node hangs under no layer root is therefore left out.
std::vector<UIBase*> UIMgr::ShownViews() const {
  std::vector<UIBase*> all;
  for (const auto& view : views_)
    if (view->IsShow() && view->ViewNode()) all.push_back(view.get());
  std::vector<UIBase*> ordered;
  for (int layer = 0; layer < kUILayerCount; ++layer) {
    auto it = uiLayerDic.find(static_cast<UILayer>(layer));
    if (it == uiLayerDic.end() || !it->second) continue;
    for (engine::Node* child : it->second->Children())
      for (UIBase* view : all)
        if (view->ViewNode() == child) ordered.push_back(view);
  }
  return ordered;
}

// The two kinds differ: a Normal view is answered even when hidden, so callers test IsShow
// themselves, while a Many view is answered only when shown, the latest handed out first.
UIBase* UIMgr::FindView(std::string_view name) const {
  if (auto it = FindEntry(m_AllUIDict, name); it != m_AllUIDict.end()) return it->second;
  if (auto it = FindEntry(m_AllManyDict, name); it != m_AllManyDict.end())
    for (auto view = it->second.rbegin(); view != it->second.rend(); ++view)
      if ((*view)->IsShow()) return *view;
  return nullptr;
}

}  // namespace MarlResFrame::UI
