/*
 * Carries a view from its template to its destruction. The first Open has UIMgr build the node and
 * runs the set-up hooks; later ones just show it again. Close hides the node but keeps it, while
 * Destroy gives it up, so the next Open builds a new one. Routines run on UIMgr, and the view
 * holds their handles so that closing or destroying it stops them.
 */
#include "packages/resframe/UIBase.h"

#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "packages/common/time/RoutineMgr.h"
#include "packages/common/table/SimpleClassName.h"
#include "packages/common/language/TBL_Language.h"
#include "packages/common/widgets/UIText.h"
#include "packages/common/widgets/UITextPro.h"
#include "packages/resframe/ResMgr.h"
#include "packages/resframe/UIMgr.h"

#include <algorithm>

namespace MarlResFrame::UI {

UIBase::~UIBase() = default;

// typeid sees the object's dynamic type, so this is the derived view's name; during UIBase's own
// construction or destruction it would be UIBase's. CloneFromTemplate finds the view's template by
// it.
std::string UIBase::ClassName() const { return Common::SimpleClassName(typeid(*this)); }

void UIBase::Open() {
  if (!m_ViewNode) {
    engine::Node* node = UIMgr::Instance().LoadView(*this);
    if (!node) return;  // logged; a later Open tries again
    m_ViewNode = node;
    // Kept inactive during set-up; Show activates it once texts and layout are in place.
    node->SetActive(false);
    routines_.clear();
    // CollectTexts assigns the lists afresh, so it must precede OnInit, or texts registered there
    // would be lost. OnLanguage follows so that it fills those as well.
    CollectTexts();
    OnLuaInit();
    OnInit();
    OnLanguage();
    if (auto* root = Find<engine::ui::RectTransform>("Root")) AdjustSafeArea(*root);
  }
  isInit_ = true;
  Show();
}

void UIBase::Show() {
  if (!m_ViewNode) return;
  isShow_ = true;
  m_ViewNode->SetActive(true);
  m_ViewNode->SetAsLastSibling();
  OnShow();
}

void UIBase::Close() {
  if (!m_ViewNode) return;
  // The flag and the node are switched off first, so the manager and OnClose already meet a hidden
  // view.
  isShow_ = false;
  m_ViewNode->SetActive(false);
  StopRoutines();
  UIMgr::Instance().CloseUI(*this);
  OnClose();
}

void UIBase::Destroy() {
  StopRoutines();
  UIMgr::Instance().DestroyUI(*this);
  // Called while the node still exists, so the hook can reach its widgets.
  OnDestroy();
  engine::Node::Destroy(m_ViewNode);
  m_ViewNode = nullptr;
  isShow_ = false;
}

void UIBase::CollectTexts() {
  uITexts_ = m_ViewNode->GetComponentsInChildren<UIText>(true);
  uITextPros_ = m_ViewNode->GetComponentsInChildren<UITextPro>(true);
}

engine::Node* UIBase::CloneFromTemplate(std::string_view path, const std::string& name) {
  // The live node supplies only the parent. The copy is built from the template's data, so changes
  // made to the original at run time are not carried over.
  engine::Node* original = Find(path);
  const auto made = Mgr::ResMgr::LoadAb<engine::Template>(Mgr::ABType::UI, ClassName());
  if (!original || !made) return nullptr;
  // The node's data: down the template's children by the path's names.
  const nlohmann::json* data = &made->Json();
  // For "Root/List/Item" the steps are "Root", "List" and "Item", and data ends at the node of
  // "Item". A step without a match sets data to null, which stops the walk and is logged below.
  for (std::string_view rest = path; data && !rest.empty();) {
    const std::size_t slash = rest.find('/');
    const std::string_view step = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    const nlohmann::json* next = nullptr;
    if (auto children = data->find("children"); children != data->end() && children->is_array())
      for (const nlohmann::json& child : *children)
        if (child.is_object() && child.value("name", std::string()) == step) next = &child;
    data = next;
  }
  if (!data) {
    engine::Log::Error("the template of {0} has no node {1} to copy", ClassName(), path);
    return nullptr;
  }
  return &engine::Template(name, *data).Instantiate(original->Parent(), name);
}

void UIBase::OnLanguage() {
  // A text without a key is left alone, so what code wrote into it survives a language change.
  for (UIText* text : uITexts_)
    if (!text->key.empty()) text->SetText(KeyText(text->key));
  for (UITextPro* text : uITextPros_)
    if (!text->key.empty()) text->SetText(KeyText(text->key));
}

// The text of the language table in its current language (English until the game settles one).
std::string UIBase::KeyText(const std::string& key) const { return Common::Table::TBL_Language::Instance().GetLanguage(key); }

void UIBase::AdjustSafeArea(engine::ui::RectTransform& rect) {
  // Turns screen pixels into canvas units. With a scale of 2, a 1080 x 2400 screen and a safe area
  // at (0, 60) of size 1080 x 2240, the offsets are (0, 30) and (0, -50); a safe area filling the
  // screen gives zeros.
  const float s = 1 / UIMgr::Instance().GetUiScaleFactor();
  const engine::ui::UiRect safe = engine::ui::Screen::SafeArea();
  const float W = static_cast<float>(engine::ui::Screen::Width()), H = static_cast<float>(engine::ui::Screen::Height());
  const engine::Vec2 at = safe.min, size = safe.Size();
  rect.SetOffsetMin({at.x * s, at.y * s});
  rect.SetOffsetMax({(at.x + size.x - W) * s, (at.y + size.y - H) * s});
  // The safe area is a place on the physical screen: a mirrored layout keeps it there.
  rect.mirror = false;
}

engine::RoutineHandle UIBase::StartCor(engine::Routine&& routine) {
  UIMgr& manager = UIMgr::Instance();
  // A view that stays open for the whole game (the HUD) would otherwise keep the handle of every
  // routine it ever ran.
  std::erase_if(routines_, [&](engine::RoutineHandle h) { return !manager.Routines().IsRunning(h); });
  const engine::RoutineHandle handle = manager.StartCor(std::move(routine));
  routines_.push_back(handle);
  return handle;
}

engine::RoutineHandle UIBase::StopCor(engine::RoutineHandle handle) {
  if (handle) {
    UIMgr::Instance().StopCor(handle);
    std::erase(routines_, handle);
  }
  // The empty handle lets a caller stop a routine and clear its own variable in one assignment.
  return {};
}

engine::RoutineHandle UIBase::Wait(float seconds, std::function<void()> action) {
  // Started through StartCor, so closing the view cancels an action still waiting.
  return StartCor(Common::RoutineMgr::AfterSeconds(seconds, std::move(action)));
}

void UIBase::StopRoutines() {
  // Goes to the manager directly: the view's own StopCor erases from routines_, which would break
  // this loop.
  for (engine::RoutineHandle handle : routines_)
    if (handle) UIMgr::Instance().StopCor(handle);
  routines_.clear();
}

engine::Node* UIBase::Find(engine::Node* node, std::string_view path, bool ignoreError) {
  engine::Node* found = node ? node->Find(path) : nullptr;
  // A null node counts as not found; ignoreError is for widgets that may be absent.
  if (!found && !ignoreError) engine::Log::Error("找不到该控件! {0}", path);
  return found;
}

void UIBase::LogMissingWidget(std::string_view path) { engine::Log::Error("找不到的控件! {0}", path); }

void UIBase::LogMissingComponent(const std::type_info& type) { engine::Log::Error("没有组件! <{0}>", Common::SimpleClassName(type)); }

// Adds a text created after the lists were collected, so that OnLanguage reaches it; null and
// repeated texts are ignored.
void UIBase::Register(UIText* text) {
  if (text && std::find(uITexts_.begin(), uITexts_.end(), text) == uITexts_.end()) uITexts_.push_back(text);
}

void UIBase::Register(UITextPro* text) {
  if (text && std::find(uITextPros_.begin(), uITextPros_.end(), text) == uITextPros_.end()) uITextPros_.push_back(text);
}

}  // namespace MarlResFrame::UI
