/*
 * Gives each test its own engine on a temporary assets folder. ViewTest creates the folder, fills
 * it through Assets while the engine is being constructed, and registers the component types and
 * settings in its constructor body, so a derived fixture can open views at once. The view classes
 * put Counted between themselves and a real base class, and a test reads `counts` to see which
 * lifecycle calls arrived.
 */
#pragma once
// An engine with the interface's component types and a few test views whose templates are added
// in code; every view counts its lifecycle calls.
#include "engine/boot/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/scene/ComponentRegistry.h"
#include "packages/common/CommonComponents.h"
#include "packages/common/util/CommonSettings.h"
#include "packages/resframe/ResFrameComponents.h"
#include "packages/resframe/UIBase_Size.h"
#include "packages/resframe/UIMany.h"
#include "packages/resframe/UIMgr.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <type_traits>

namespace viewtest {

using MarlResFrame::UI::UILayer;

struct Counts {
  int init = 0, language = 0, show = 0, close = 0, destroy = 0, update = 0;
};

// Sits between a test view and its real base, so lifecycle calls land here first. OnLanguage is
// passed on to the base; OnUpdate, OnShow, OnClose and OnDestroy are only counted, so whatever a
// base does in those does not run in these views.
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
    // UIBase_Size and UIMany get their own OnInit run. For a plain UIBase the call is discarded at
    // compile time.
    if constexpr (!std::is_same_v<Base, MarlResFrame::UI::UIBase>) Base::OnInit();
  }
  void OnShow() override { ++counts.show; }
  void OnClose() override { ++counts.close; }
  void OnDestroy() override { ++counts.destroy; }
};

// The using declarations make these three members public here, so a test can reach them from
// outside the view.
class UIPanelA : public Counted<MarlResFrame::UI::UIBase> {
 public:
  using UIBase::Find;
  using UIBase::FindText;
  using UIBase::game;
};
class UIPanelB : public Counted<MarlResFrame::UI::UIBase> {};
class UIPopup : public Counted<MarlResFrame::UI::UIBase_Size> {
 public:
  // Puts the popup in front of views on the Ground layer, whatever the order of opening.
  UILayer GetUILayer() const override { return UILayer::Top; }
};
class UIListItem : public Counted<MarlResFrame::UI::UIMany> {};
// Assets writes no template for this view, while the next two get templates that lack something: a
// known component type, and a node named Root.
class UIMissing : public Counted<MarlResFrame::UI::UIBase> {};
class UIBroken : public Counted<MarlResFrame::UI::UIBase> {};
class UIRootless : public Counted<MarlResFrame::UI::UIBase> {};

// The views' templates are files of the "UI" group of an assets folder of the test's own, beside
// the game's UI root template and language table.
class ViewTest : public ::testing::Test {
 protected:
  // Runs in the initialiser of `engine`, before the constructor body, so it is static and works
  // from the folder alone.
  static engine::EngineOptions Assets(const std::filesystem::path& folder) {
    const std::filesystem::path source = std::filesystem::path(DECANT_SOURCE_DIR) / "assets";
    for (const char* file : {"templates/UIRoot.json", "resources/Table/TBL_Language.txt"}) {
      std::filesystem::create_directories((folder / file).parent_path());
      // copy_file fails when the target exists, so the folder has to be a fresh one.
      std::filesystem::copy_file(source / file, folder / file);
    }
    // One template serves four views, so a path such as Root/Title exists in each. It mixes labels
    // set by key with one of fixed text, and has a hidden row and a button.
    const std::string panel = R"({
      "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
      "children": [
        {"name": "BG", "components": [{"type": "Image", "color": [0, 0, 0, 0.6]}]},
        {"name": "Root",
         "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
         "children": [
           {"name": "Title", "components": [{"type": "UIText", "key": "Common_1"}]},
           {"name": "Rich", "components": [{"type": "UITextPro", "key": "Game_1"}]},
           {"name": "Free", "components": [{"type": "UIText", "text": "as written"}]},
           {"name": "Row", "active": false, "components": [{"type": "UIText", "key": "Common_2"}]},
           {"name": "CloseBt", "components": [{"type": "Image"}, {"type": "UIButton"}]}
         ]}
      ]})";
    for (const char* name : {"UIPanelA", "UIPanelB", "UIPopup", "UIListItem"}) Put(folder, name, panel);
    Put(folder, "UIBroken", R"({"components": [{"type": "NoSuchWidget"}], "children": [{"name": "Root"}]})");
    Put(folder, "UIRootless", R"({"children": [{"name": "Panel"}]})");
    return {{}, folder};
  }
  // Writes the template of view `name`.
  static void Put(const std::filesystem::path& folder, const std::string& name, const std::string& json) {
    std::filesystem::create_directories(folder / "resources/UI");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // engine can read it.
    std::ofstream(folder / "resources/UI" / (name + ".json")) << json;
  }

  ViewTest() {
    Common::RegisterCommonComponents(engine.Components());
    MarlResFrame::RegisterResFrameComponents(engine.Components());
    Common::RegisterCommonSettings(engine.GetApp().GetSettings());
  }
  MarlResFrame::UI::UIMgr& Mgr() { return MarlResFrame::UI::UIMgr::Instance(); }
  // The layer's enum value is its index in `layers`, and the entry is dereferenced unchecked, so
  // the layer's node must already exist.
  engine::Node& Layer(UILayer layer) { return *Mgr().layers[static_cast<std::size_t>(layer)]; }

  // Member order matters: the folder must exist before `engine` is built from it, and it is
  // removed only after the engine is gone. `log` comes last, so it cannot hold lines from the
  // engine's construction.
  testsupport::TempDir tmp;
  engine::Engine engine{Assets(tmp.Path())};
  engine::LogCapture log;
};

}  // namespace viewtest
