/*
 * Loads the template of every JSON view in the UI assets folder, puts it on the first UI layer and
 * turns the click audio id of each button found into a row of the audio table. The row must exist
 * and be named "Click". The game setup runs first, and the views stay on the layer until the test
 * ends.
 */
#include "engine/boot/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "game/mgr/AppFaceMgr.h"
#include "game/mgr/GameSetup.h"
#include "packages/common/audio/TBL_Audio.h"
#include "packages/common/widgets/UIButton.h"
#include "packages/resframe/ResMgr.h"
#include "packages/resframe/UIMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// Every button of every shipped view sounds the click when tapped: no other sound, and never none.
TEST(ButtonSoundTest, EveryButtonOfEveryViewClicks) {
  engine::Engine engine;
  Game::Setup(engine);
  AppFaceMgr::Instance().Init();
  const auto& audio = Common::Table::TBL_Audio::Instance();
  int buttons = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(DECANT_SOURCE_DIR) / "assets/resources/UI")) {
    if (entry.path().extension() != ".json") continue;
    const std::string name = entry.path().stem().string();
    const auto found = MarlResFrame::Mgr::ResMgr::LoadAb<engine::Template>(MarlResFrame::Mgr::ABType::UI, name);
    ASSERT_TRUE(found) << name;
    engine::Node& view = found->Instantiate(MarlResFrame::UI::UIMgr::Instance().layers.front(), name);
    for (const UIButton* button : view.GetComponentsInChildren<UIButton>()) {
      ++buttons;
      // The table is asked by text, so the numeric id is turned into a string first; a null record
      // counts as a failure below.
      const auto* record = audio.GetData(std::to_string(button->clickAudioId));
      EXPECT_TRUE(record && record->name == "Click")
          << button->GetNode().Path() << " sounds audio id " << button->clickAudioId
          << (record ? " (" + record->name + ")" : std::string(" (none)"));
    }
  }
  // Without this the test would pass having checked nothing, as with a folder that has no JSON
  // views.
  EXPECT_GT(buttons, 0);
}

}  // namespace
