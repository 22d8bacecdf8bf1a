/*
 * Draws a shape on each visible unit of water while the saved switch is on. Update polls the
 * switch and the board, and on a change either places the symbols bottle by bottle or switches
 * them off. The symbol nodes hang below their colour band and are reused: surplus ones are
 * deactivated, not destroyed. The hidden counts come from the mystery component on the same node,
 * if there is one.
 */
#include "game/water/UnitSymbols.h"

#include "engine/core/App.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Node.h"
#include "engine/storage/SaveStore.h"
#include "game/water/BottleColorItem.h"
#include "game/water/BottleItem.h"
#include "game/water/GameControl.h"
#include "game/water/MaskRows.h"
#include "game/water/MysteryUnits.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Water {
namespace {

using engine::render::SpriteRenderer;

engine::SaveStore& Store() { return engine::App::Current().Service<engine::SaveStore>(); }

// The band's symbol nodes, in unit order (children named kSymbolNode).
std::vector<SpriteRenderer*> SymbolsOf(BottleColorItem& band) {
  std::vector<SpriteRenderer*> symbols;
  for (engine::Node* child : band.GetNode().Children()) {
    if (child->Name() == UnitSymbols::kSymbolNode) symbols.push_back(child->GetComponent<SpriteRenderer>());
  }
  return symbols;
}

// Grows the band's set of symbols until index i exists, so nodes are created when first needed and
// found again by name on later passes.
SpriteRenderer& SymbolAt(BottleColorItem& band, std::size_t i) {
  std::vector<SpriteRenderer*> symbols = SymbolsOf(band);
  while (symbols.size() <= i) {
    auto& sprite = engine::Node::Create(UnitSymbols::kSymbolNode, &band.GetNode()).AddComponent<SpriteRenderer>();
    sprite.maskInteraction = engine::render::MaskInteraction::VisibleInsideMask;
    symbols.push_back(&sprite);
  }
  return *symbols[i];
}

}  // namespace

bool UnitSymbols::On() { return Store().GetInt(kSwitchKey, 0) == 1; }
void UnitSymbols::SetOn(bool on) { Store().SetInt(kSwitchKey, on ? 1 : 0); }

const char* UnitSymbols::SpriteFor(int colorIndex) {
  const int n = static_cast<int>(kSprites.size());
  // The remainder of a negative number is negative in C++, hence the second step: with 12
  // pictures, -1 becomes 11 and 13 becomes 1.
  return kSprites[static_cast<std::size_t>(((colorIndex % n) + n) % n)];
}

// Updates stay wanted even with the switch off, because polling in Update is how a change of the
// switch is noticed.
void UnitSymbols::Awake() { SetWantsUpdate(true); }

void UnitSymbols::Update() {
  GameControl* board = GetNode().GetComponent<GameControl>();
  if (!board) return;
  const bool on = On();
  // Laid out again only while the board is not still (and once after), or when the water or the
  // switch changed.
  const bool moving = !board->IsStill();
  const bool again = on != shown_ || moving || wasMoving_ || board->Revision() != revision_;
  wasMoving_ = moving;
  revision_ = board->Revision();
  // Off and already cleared needs no work. The board's state was noted above all the same, and
  // turning the switch on later differs from shown_, which forces a fresh layout.
  if (!again || (!on && !shown_)) return;
  shown_ = on;
  const MysteryUnits* mystery = GetNode().GetComponent<MysteryUnits>();
  for (std::size_t i = 0; i < board->bottleItems.size(); ++i) {
    BottleItem& bottle = *board->bottleItems[i];
    if (on) {
      Place(bottle, mystery ? mystery->HiddenOf(static_cast<int>(i)) : 0);
    } else {
      Clear(bottle);
    }
  }
}

void UnitSymbols::Clear(BottleItem& bottle) {
  for (BottleColorItem* band : bottle.bottleColorItems) {
    for (SpriteRenderer* symbol : SymbolsOf(*band)) symbol->GetNode().SetActive(false);
  }
}

void UnitSymbols::Place(BottleItem& bottle, int hidden) {
  if (!bottle.spriteMask) return;
  const MaskRows inside(*bottle.spriteMask);
  // Hidden units are counted from the bottom of the bottle, but j below counts within one band, so
  // the units of the bands beneath must be added.
  int below = 0;  // units below the band
  for (BottleColorItem* band : bottle.bottleColorItems) {
    engine::Node& node = band->GetNode();
    const engine::Vec3 base = node.WorldPosition();
    const float scale = std::max(node.WorldScale().y, 1e-4f);
    const float unitHeight = BottleItem::kUnitHeight * scale;
    // What of the band shows: its fill, in units.
    const float shown = (1 - std::clamp(band->FillValue(), 0.f, 1.f)) / 0.25f;
    const int count = std::max(band->Count(), 0);
    const auto sprite = engine::Assets::Current().Resolve<engine::render::Sprite>(SpriteFor(band->ColorIndex()));
    std::size_t used = 0;
    for (int j = 0; j < count && sprite; ++j) {
      if (below + j < hidden) continue;
      // The top is cut at the water's level. With 2.5 units showing, the third unit spans 2 to
      // 2.5; with 1.5 showing its top lies below its bottom, and Fit finds no square.
      const float bottom = base.y + j * unitHeight, top = base.y + std::min<float>(j + 1, shown) * unitHeight;
      const auto fit = inside.Fit(bottom, top, kSize * scale, kMinSize * scale, kMargin * scale);
      if (!fit) continue;
      // The index advances only for symbols really placed, so the ones in use stay at the front
      // and the loop at the end can switch off the rest.
      SpriteRenderer& symbol = SymbolAt(*band, used++);
      symbol.sprite = sprite;
      symbol.sortingOrder = band->colorSpr ? band->colorSpr->sortingOrder : 0;
      engine::Node& at = symbol.GetNode();
      at.SetActive(true);
      at.SetWorldPosition({fit->x, fit->y, base.z});
      const float picture = std::max(sprite->Size().x, sprite->Size().y);
      // Turns the world size from Fit into a local scale by dividing out the picture's longer side
      // and the band's own scale.
      const float local = fit->size / (picture * scale);
      at.SetLocalScale({local, local, 1});
    }
    below += count;
    std::vector<SpriteRenderer*> symbols = SymbolsOf(*band);
    // Also covers a band whose picture did not resolve: nothing was placed, so all its old symbols
    // go off.
    for (std::size_t k = used; k < symbols.size(); ++k) symbols[k]->GetNode().SetActive(false);
  }
}

}  // namespace Water
