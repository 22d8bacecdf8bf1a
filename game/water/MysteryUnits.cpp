/*
 * Lays a dark face with a mark over each unit that starts hidden and folds it away once the unit
 * is exposed. Start builds the covers from the level's counts, Update compares those counts with
 * the water now in the bottles and advances the turning, and Draw places what is left. The hidden
 * count of a bottle can fall but not rise, which is what keeps a seen unit seen. When the last
 * cover is gone the component stops asking for updates.
 */
#include "game/water/MysteryUnits.h"

#include "engine/core/App.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Node.h"
#include "game/core/GamePrefs.h"
#include "game/water/BottleColorItem.h"
#include "game/water/BottleItem.h"
#include "game/water/GameControl.h"
#include "game/water/LevelMgr.h"
#include "game/water/MaskRows.h"

#include <algorithm>

namespace Water {
namespace {

using engine::render::SpriteRenderer;

engine::render::SpritePtr Sprite(const char* name) { return engine::Assets::Current().Resolve<engine::render::Sprite>(name); }

}  // namespace

// An index outside the list, including any index before Start has filled it, counts as nothing
// hidden, so callers need no check of their own.
int MysteryUnits::HiddenOf(int index) const {
  return index >= 0 && index < static_cast<int>(bottles_.size()) ? bottles_[static_cast<std::size_t>(index)].hidden : 0;
}

// The bottles must hold their water by now: the Update at the end would read 0 units as nothing
// left to hide and start turning every cover.
void MysteryUnits::Start() {
  GameControl* board = GetNode().GetComponent<GameControl>();
  if (!board) return;
  const Level& level = LevelMgr::GetLevel(GamePrefs::Instance().CurLevel());
  bool any = false;
  for (std::size_t i = 0; i < board->bottleItems.size() && i < level.bottles.size(); ++i) {
    const int units = static_cast<int>(level.bottles[i].colorIndexs.size());
    // A count the level check would refuse still never hides the top unit.
    const int hidden = std::clamp(level.bottles[i].hidden, 0, std::max(units - 1, 0));
    // The list keeps the board's bottle order, with an entry even for a bottle that hides nothing,
    // because Update and HiddenOf look bottles up by that index.
    if (bottles_.size() <= i) bottles_.resize(i + 1);
    Bottle& state = bottles_[i];
    state.hidden = hidden;
    for (int u = 0; u < hidden; ++u) state.covers.push_back(MakeCover(*board->bottleItems[i], u));
    any = any || hidden > 0;
  }
  SetWantsUpdate(any);
  // Lays the covers out at once: the revision still has its starting value, so the first pass
  // counts the board as changed.
  Update();
}

MysteryUnits::Cover MysteryUnits::MakeCover(BottleItem& bottle, int unit) {
  engine::Node* parent = bottle.colorsTr ? bottle.colorsTr : &bottle.GetNode();
  engine::Node& node = engine::Node::Create("Hidden" + std::to_string(unit), parent);
  Cover cover;
  cover.face = &node.AddComponent<SpriteRenderer>();
  cover.face->sprite = Sprite(kCoverSprite);
  cover.face->color = kCover;
  cover.face->maskInteraction = engine::render::MaskInteraction::VisibleInsideMask;
  if (!coverMaterial_) {
    coverMaterial_ = std::make_shared<engine::render::Material>(engine::render::Material::kFillShader);
    coverMaterial_->SetFloat(engine::render::Material::kFillParameter, BottleColorItem::FillFor(1));
  }
  cover.face->SetSharedMaterial(coverMaterial_);
  cover.mark = &engine::Node::Create("Mark", &node).AddComponent<SpriteRenderer>();
  cover.mark->sprite = Sprite(kMarkSprite);
  cover.mark->maskInteraction = engine::render::MaskInteraction::VisibleInsideMask;
  return cover;
}

void MysteryUnits::Update() {
  GameControl* board = GetNode().GetComponent<GameControl>();
  if (!board) return;
  const float delta = engine::App::Current().GetTime().DeltaTime();
  // The faces are laid out again only while the board is not still or one is turning (and once
  // after), or when the water changed.
  const bool moving = !board->IsStill();
  const bool again = moving || wasMoving_ || board->Revision() != revision_;
  wasMoving_ = moving;
  revision_ = board->Revision();
  bool busy = false;
  for (std::size_t i = 0; i < bottles_.size() && i < board->bottleItems.size(); ++i) {
    Bottle& state = bottles_[i];
    BottleItem& bottle = *board->bottleItems[i];
    // Units that left were turned over as they went; a hidden unit on top turns over now.
    const int units = bottle.GetAllColorCount();
    // With 4 units and 2 hidden, pouring two away leaves 2 units and min(2, 1) = 1, so the upper
    // cover turns. An undo back to 4 units gives min(1, 3) = 1, and that cover does not return.
    state.hidden = std::min(state.hidden, std::max(units - 1, 0));
    bool turning = false;
    for (std::size_t u = 0; u < state.covers.size(); ++u) {
      Cover& cover = state.covers[u];
      // Index u is the unit's place from the bottom, so covers at or above the hidden count are
      // the exposed ones. Setting 0 starts the clock, and the next line already adds this frame's
      // time.
      if (cover.turned < 0 && static_cast<int>(u) >= state.hidden) cover.turned = 0;
      if (cover.turned >= 0) cover.turned += delta;
      turning = turning || cover.turned >= 0;
    }
    // A cover that has turned over is gone; the ones above it went first.
    while (!state.covers.empty() && state.covers.back().turned >= kTurnTime) {
      // The node goes first, while the entry still points at it; the mark is its child. Removing
      // from the back keeps each remaining cover's index equal to its unit.
      engine::Node::Destroy(&state.covers.back().face->GetNode());
      state.covers.pop_back();
    }
    if (again || turning) Draw(bottle, state);
    busy = busy || !state.covers.empty();
  }
  // Covers are made in Start alone, so with none left there is nothing further to update.
  if (!busy) SetWantsUpdate(false);
}

void MysteryUnits::Draw(BottleItem& bottle, Bottle& state) {
  if (state.covers.empty() || !bottle.spriteMask) return;
  const MaskRows inside(*bottle.spriteMask);
  const int order = bottle.spriteMask->frontSortingOrder;
  for (std::size_t u = 0; u < state.covers.size(); ++u) {
    Cover& cover = state.covers[u];
    engine::Node& node = cover.face->GetNode();
    engine::Node& parent = *node.Parent();
    // The floor keeps the divisions below finite when the parent is scaled to nothing.
    const float scale = std::max(parent.WorldScale().y, 1e-4f);
    // Turning over: the dark face folds flat towards the unit's middle, the colour beneath shows.
    const float open = cover.turned < 0 ? 1.f : std::max(0.f, 1 - cover.turned / kTurnTime);
    const float unit = BottleItem::kUnitHeight;
    // Halfway through the turn of unit 1, open is 0.5 and the face starts 1.25 units up. At half
    // height it then covers 1.25 to 1.75, centred on the unit.
    node.SetLocalPosition({0, (static_cast<float>(u) + (1 - open) * 0.5f) * unit, 0});
    node.SetLocalScale({1, open, 1});
    cover.face->sortingOrder = order;
    cover.mark->sortingOrder = order;
    const float bottom = parent.WorldPosition().y + static_cast<float>(u) * unit * scale;
    // The fit uses the unit's full height, not the folded one: the mark already shrinks through
    // its parent's scale and would otherwise fold twice.
    const auto fit = inside.Fit(bottom, bottom + unit * scale, kMarkSize * scale, 0.2f * scale, 0.05f * scale);
    cover.mark->GetNode().SetActive(fit.has_value());
    if (!fit || !cover.mark->sprite) continue;
    // The mark folds with its face: it is scaled against the face's width alone.
    const float picture = std::max(cover.mark->sprite->Size().x, cover.mark->sprite->Size().y);
    // The fit is in world units, so both the picture's own size and the parent's scale are divided
    // out. A fit of 0.5 with a picture 2 units wide at scale 1 gives 0.25.
    const float size = fit->size / (picture * scale);
    engine::Node& mark = cover.mark->GetNode();
    mark.SetLocalPosition({(fit->x - parent.WorldPosition().x) / scale, unit * 0.5f, 0});
    mark.SetLocalScale({size, size, 1});
  }
}

}  // namespace Water
