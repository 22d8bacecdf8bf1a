#pragma once
// An engine with the interface's component types and a few test views whose templates are added
// in code; every view counts its lifecycle calls.
#include "engine/boot/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateLibrary.h"
#include "packages/common/CommonComponents.h"
#include "packages/resframe/ResFrameComponents.h"
#include "packages/resframe/UIBase_Size.h"
#include "packages/resframe/UIMany.h"
#include "packages/resframe/UIMgr.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <type_traits>

namespace viewtest {

using MarlResFrame::UI::UILayer;

struct Counts {
  int init = 0, language = 0, show = 0, close = 0, destroy = 0, update = 0;
};

template <typename Base>
class Counted : public Base {
 public:
  Counts counts;
  void OnLanguage() override {
    ++counts.language;
    Base::OnLanguage();
  }
  void OnUpdate() override { ++counts.update; }

 protected:
  void OnInit() override {
    ++counts.init;
    if constexpr (!std::is_same_v<Base, MarlResFrame::UI::UIBase>) Base::OnInit();
  }
  void OnShow() override { ++counts.show; }
  void OnClose() override { ++counts.close; }
  void OnDestroy() override { ++counts.destroy; }
};

class UIPanelA : public Counted<MarlResFrame::UI::UIBase> {
 public:
  using UIBase::Find;
  using UIBase::FindText;
  using UIBase::game;
};
class UIPanelB : public Counted<MarlResFrame::UI::UIBase> {};
class UIPopup : public Counted<MarlResFrame::UI::UIBase_Size> {
 public:
  UILayer GetUILayer() const override { return UILayer::Top; }
};
class UIListItem : public Counted<MarlResFrame::UI::UIMany> {};
class UIMissing : public Counted<MarlResFrame::UI::UIBase> {};
class UIBroken : public Counted<MarlResFrame::UI::UIBase> {};
class UIRootless : public Counted<MarlResFrame::UI::UIBase> {};

class ViewTest : public ::testing::Test {
 protected:
  ViewTest() {
    Common::RegisterCommonComponents(engine.Components());
    MarlResFrame::RegisterResFrameComponents(engine.Components());
    const nlohmann::json panel = nlohmann::json::parse(R"({
      "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
      "children": [
        {"name": "BG", "components": [{"type": "Image", "color": [0, 0, 0, 0.6]}]},
        {"name": "Root",
         "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
         "children": [
           {"name": "Title", "components": [{"type": "UIText", "key": "Title_1"}]},
           {"name": "Rich", "components": [{"type": "UITextPro", "key": "Rich_1"}]},
           {"name": "Free", "components": [{"type": "UIText", "text": "as written"}]},
           {"name": "Row", "active": false, "components": [{"type": "UIText", "key": "Row_1"}]},
           {"name": "CloseBt", "components": [{"type": "Image"}, {"type": "UIButton"}]}
         ]}
      ]})");
    for (const char* name : {"UIPanelA", "UIPanelB", "UIPopup", "UIListItem"}) engine.Templates().Add(name, panel);
    engine.Templates().Add("UIBroken", nlohmann::json::parse(R"({"components": [{"type": "NoSuchWidget"}], "children": [{"name": "Root"}]})"));
    engine.Templates().Add("UIRootless", nlohmann::json::parse(R"({"children": [{"name": "Panel"}]})"));
  }
  MarlResFrame::UI::UIMgr& Mgr() { return MarlResFrame::UI::UIMgr::Instance(); }
  engine::Node& Layer(UILayer layer) { return *Mgr().layers[static_cast<std::size_t>(layer)]; }

  engine::Engine engine;
  engine::LogCapture log;
};

}  // namespace viewtest
