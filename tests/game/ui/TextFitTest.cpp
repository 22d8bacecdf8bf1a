#include "engine/boot/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Text.h"
#include "game/mgr/AppFaceMgr.h"
#include "game/mgr/GameSetup.h"
#include "packages/common/language/LanguageChoice.h"
#include "packages/common/language/TBL_Language.h"
#include "packages/common/widgets/UIText.h"
#include "packages/common/widgets/UITextPro.h"
#include "packages/resframe/ResMgr.h"
#include "packages/resframe/UIMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Common::LanguageChoice;

// Every keyed label of every shipped view, in every language, laid out in its own box: a text
// that is too wide or too tall for it (or breaks inside a word) is clipped or spills on screen.
class TextFitTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  void SetUp() override {
    Game::Setup(engine);
    AppFaceMgr::Instance().Init();
  }

  static std::vector<std::string> Views() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(fs::path(DECANT_SOURCE_DIR) / "assets/resources/UI"))
      if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    return names;
  }
  // The keyed labels of view `name`, made from its template on the ground layer.
  std::vector<engine::ui::Text*> KeyedLabels(const std::string& name, std::vector<std::string>& keys) {
    const auto found = MarlResFrame::Mgr::ResMgr::LoadAb<engine::Template>(MarlResFrame::Mgr::ABType::UI, name);
    if (!found) return {};
    engine::Node& view = found->Instantiate(MarlResFrame::UI::UIMgr::Instance().layers.front(), name);
    std::vector<engine::ui::Text*> labels;
    for (UIText* t : view.GetComponentsInChildren<UIText>())
      if (!t->key.empty()) labels.push_back(t), keys.push_back(t->key);
    for (UITextPro* t : view.GetComponentsInChildren<UITextPro>())
      if (!t->key.empty()) labels.push_back(t), keys.push_back(t->key);
    return labels;
  }
};

TEST_F(TextFitTest, EveryKeyedLabelFitsItsBoxInEveryLanguage) {
  const auto& table = Common::Table::TBL_Language::Instance();
  for (const std::string& name : Views()) {
    std::vector<std::string> keys;
    const std::vector<engine::ui::Text*> labels = KeyedLabels(name, keys);
    for (int language = 1; language <= 14; ++language) {
      engine::ui::Text::SetInterfaceLanguage(LanguageChoice::Tag(language));
      for (std::size_t i = 0; i < labels.size(); ++i) {
        labels[i]->SetText(table.GetLanguage(keys[i], language));
        EXPECT_TRUE(labels[i]->Layout()->fits)
            << name << " " << labels[i]->GetNode().Path() << " (" << keys[i] << ") in " << LanguageChoice::Name(language)
            << ": " << labels[i]->GetText();
      }
    }
  }
}

}  // namespace
