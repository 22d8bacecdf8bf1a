/*
 * Gives scripts a way to tap a bottle and to read the state of the board as JSON. Each function
 * looks up the board when it runs rather than when it is registered, so registration can come
 * before a board exists. Without a board the tap fails with an error, while the dump keys fall
 * back to neutral values.
 */
#include "game/water/PuzzleScript.h"

#include "engine/script/ScriptRegistry.h"
#include "game/core/GamePrefs.h"
#include "game/water/BottleItem.h"
#include "game/water/GameControl.h"
#include "game/water/MysteryUnits.h"
#include "game/water/UnitSymbols.h"
#include "packages/common/camera/CameraMgr.h"

#include <algorithm>
#include <string>

namespace Water {

void AddPuzzleScript(engine::ScriptRegistry& registry) {
  using Json = nlohmann::ordered_json;
  registry.AddCommand("tap-bottle I", [](const engine::ScriptArgs& args) -> engine::ScriptRegistry::Action {
    args.Expect(1);
    const int index = static_cast<int>(args.Int(0));
    // Parsing the arguments and acting are separate steps: the index is fixed when the command is
    // read, but the bottle count is checked against the board present when the action runs.
    return [index](engine::ScriptContext& ctx) {
      GameControl* board = GameControl::Instance();
      if (!board || index >= static_cast<int>(board->bottleItems.size()))
        throw engine::ScriptError("tap-bottle: there is no bottle " + std::to_string(index) + " on the board");
      ctx.Tap(board->ScreenPointOfBottle(index));
    };
  });
  registry.AddDump("level", [] { return Json(GamePrefs::Instance().CurLevel()); });
  registry.AddDump("step", [] { return Json(GamePrefs::Instance().CurStep()); });
  registry.AddDump("selected", [] {
    GameControl* board = GameControl::Instance();
    return Json(board ? board->SelectedIndex() : -1);
  });
  // No board counts as idle, so a script waiting for this key is not held up where there is no
  // puzzle.
  registry.AddDump("idle", [] {
    GameControl* board = GameControl::Instance();
    return Json(!board || board->PD_IsIdle());
  });
  registry.AddDump("undo", [] {
    GameControl* board = GameControl::Instance();
    return Json(board ? board->withdrawDatas.size() : 0);
  });
  // Without a camera manager the value is null rather than an object, so a reader has to test for
  // that before taking its fields.
  registry.AddDump("camera", [] {
    Common::CameraMgr* cameras = Common::CameraMgr::Instance;
    if (!cameras) return Json(nullptr);
    return Json{{"orthoSize", cameras->GetOrthographicSize()}, {"boundsWidth", cameras->GetSize().x}};
  });
  registry.AddDump("bottles", [] {
    Json bottles = Json::array();
    if (GameControl* board = GameControl::Instance()) {
      const MysteryUnits* mystery = board->GetNode().GetComponent<MysteryUnits>();
      for (const BottleItem* b : board->bottleItems) {
        // A unit still hidden on a mystery level shows as -1.
        std::vector<int> units = b->GetColorIndexs();
        const int hidden = mystery ? mystery->HiddenOf(b->index) : 0;
        // Works on the local list, so the board keeps its colours. Units {3, 3, 5, 1} with 2
        // hidden are reported as {-1, -1, 5, 1}; the smaller of the two counts keeps the fill
        // within the list.
        std::fill_n(units.begin(), std::min<std::size_t>(units.size(), static_cast<std::size_t>(hidden)), -1);
        bottles.push_back({{"units", units},
                           {"x", b->defPos.x},
                           {"y", b->defPos.y},
                           {"out", b->IsOut()},
                           {"beIn", b->IsBeIn()}});
      }
    }
    return bottles;
  });
  registry.AddDump("symbols", [] { return Json(UnitSymbols::On()); });
}

}  // namespace Water
