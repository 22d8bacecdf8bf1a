/*
 * Registers the puzzle's components under the names that editor data uses, each with a function
 * that fills its fields from that data where it has any to read. The quoted names are the link to
 * the data, so renaming one here means renaming it there as well, while the C++ members can be
 * renamed freely.
 */
#include "game/water/PuzzleComponents.h"

#include "engine/render/Material.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "game/water/BottleColorItem.h"
#include "game/water/BottleItem.h"
#include "game/water/GameControl.h"
#include "game/water/MysteryUnits.h"
#include "game/water/UnitSymbols.h"

namespace Water {

void RegisterPuzzleComponents(engine::ComponentRegistry& registry) {
  registry.Register<GameControl>("GameControl", [](GameControl& c, engine::FieldReader& f) {
    f.AssetList("bottleTemplates", c.bottleTemplates);
    f.Asset("lineTemplate", c.lineTemplate);
    f.Asset("fillMat", c.fillMat);
    f.Read("gapY", c.gapY);
    f.Read("colors", c.colors);
    f.Read("bgTexs", c.bgTexs);
    f.ComponentRef("bgImg", c.bgImg);
  });
  registry.Register<BottleItem>("BottleItem", [](BottleItem& c, engine::FieldReader& f) {
    f.Read("speed", c.speed);
    f.Read("rotSpeed", c.rotSpeed);
    f.ComponentRef("spriteMask", c.spriteMask);
    f.NodeRef("leftTr", c.leftTr);
    f.NodeRef("rightTr", c.rightTr);
    f.NodeRef("bottleImgTr", c.bottleImgTr);
    f.Asset("bottleColorTemplate", c.bottleColorTemplate);
    f.Read("rotValues", c.rotValues);
  });
  registry.Register<BottleColorItem>("BottleColorItem", [](BottleColorItem& c, engine::FieldReader& f) {
    f.ComponentRef("colorSpr", c.colorSpr);
  });
  // These two read no fields. They look for the GameControl on their own node and take the bottles
  // from it, so they belong on the board's node.
  registry.Register<MysteryUnits>("MysteryUnits");
  registry.Register<UnitSymbols>("UnitSymbols");
}

}  // namespace Water
