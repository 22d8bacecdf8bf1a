// The colour symbols: one distinct picture for every colour of the board's table, and, with the
// switch on, every symbol inside its own unit of its band and inside the glass, for every bottle
// look and every tilt a pour passes through (the tilts the band coverage test draws).
#include "PuzzleFixture.h"

#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Assets.h"
#include "game/water/BottleColorItem.h"
#include "game/water/LevelLimits.h"
#include "game/water/UnitSymbols.h"

#include <set>

namespace {

using engine::Vec2;
using Water::UnitSymbols;

// Every band height at every height in the bottle, in all twelve colours.
const std::vector<std::vector<int>> kBottles = {
    {0, 1, 2, 3}, {4, 4, 5, 5}, {6, 7, 7, 8}, {9, 9, 9, 10}, {11, 0, 0, 0}, {1, 1, 1, 1},
};
// Six bottles of four units; it has to change with kBottles.
constexpr int kUnits = 24;

// Whether p lies in one of the convex pieces (either winding), with `slack` to spare.
bool InsidePieces(Vec2 p, const std::vector<std::vector<Vec2>>& pieces, float slack) {
  // The cross product over the edge length is the point's signed distance from the edge's line.
  // Inside a convex piece that sign is the same at all edges: positive if the piece winds
  // counterclockwise, negative if clockwise, so one surviving flag is enough. In a
  // counterclockwise unit square the point (0.5, 0.5) gives 0.5 at all four edges and `left`
  // holds.
  for (const auto& piece : pieces) {
    bool left = true, right = true;
    for (std::size_t i = 0; i < piece.size(); ++i) {
      const Vec2 a = piece[i], b = piece[(i + 1) % piece.size()];
      const Vec2 ab = b - a, ap = p - a;
      const float length = std::hypot(ab.x, ab.y);
      // The division makes `slack` a distance in the points' own units. Neighbouring corners must
      // differ, as a zero length gives NaN and fails both flags.
      const float side = (ab.x * ap.y - ab.y * ap.x) / length;
      left = left && side >= -slack;
      right = right && side <= slack;
    }
    if (left || right) return true;
  }
  return false;
}

class UnitSymbolsTest : public puzzle_test::PuzzleFixture, public ::testing::WithParamInterface<int> {};

TEST(UnitSymbolsPictures, EveryColourHasADistinctSymbol) {
  engine::Engine engine(puzzle_test::Options());
  // Names and pixels are counted apart: two names with the same pixels would pass the first count
  // and fail the second, because a set drops duplicates.
  std::set<std::string> names;
  std::set<std::string> pictures;
  for (int color = 0; color < Water::LevelLimits::kColorTableSize; ++color) {
    names.insert(UnitSymbols::SpriteFor(color));
    const auto sprite = engine::Assets::Current().Resolve<engine::render::Sprite>(UnitSymbols::SpriteFor(color));
    // Ends the test here, since the next line follows the texture pointer.
    ASSERT_TRUE(sprite && sprite->texture) << UnitSymbols::SpriteFor(color);
    const auto& pixels = sprite->texture->Pixels();
    pictures.insert(std::string(pixels.begin(), pixels.end()));
  }
  EXPECT_EQ(names.size(), 12u);
  EXPECT_EQ(pictures.size(), 12u);
  EXPECT_EQ(UnitSymbols::SpriteFor(12), UnitSymbols::SpriteFor(0)) << "colours past the table wrap as the board's do";
}

TEST_P(UnitSymbolsTest, EverySymbolStaysInsideItsUnitAndTheGlassAtEveryTilt) {
  UnitSymbols::SetOn(true);
  GamePrefs::Instance().SetCurLevel(GetParam());  // the look: (level - 1) mod 3
  StartBoard(kBottles);
  // Steps of 7.5 are exact in binary, so the 27 tilts reach both 97.5 and exactly 0, which the
  // comparison at the end of the loop relies on.
  for (float tilt = -97.5f; tilt <= 97.5f; tilt += 7.5f) {
    SCOPED_TRACE(tilt);
    for (Water::BottleItem* bottle : Board()->bottleItems) {
      bottle->bottleImgTr->SetLocalEulerAngles({0, 0, tilt});
      // The angle is set directly, with no pour running, so the bands have to be placed for it by
      // hand before the frame.
      bottle->SetColorTrPos();
    }
    engine_.Frame();
    int shown = 0;
    for (Water::BottleItem* bottle : Board()->bottleItems) {
      std::vector<std::vector<Vec2>> pieces;
      // The mask's pieces are in its node's own space, while the symbols' bounds are in world
      // space; the pieces are moved over so the two can be compared.
      const engine::Affine2D mask = bottle->spriteMask->GetNode().WorldMatrix();
      for (const auto& piece : bottle->spriteMask->pieces) {
        pieces.emplace_back();
        for (Vec2 p : piece) pieces.back().push_back(mask.Apply(p));
      }
      for (Water::BottleColorItem* band : bottle->bottleColorItems) {
        // The band's lower edge in world space; units are counted upwards from here.
        const float base = band->GetNode().WorldPosition().y;
        const float unit = Water::BottleItem::kUnitHeight * band->GetNode().WorldScale().y;
        for (engine::Node* child : band->GetNode().Children()) {
          if (child->Name() != UnitSymbols::kSymbolNode || !child->ActiveInHierarchy()) continue;
          ++shown;
          const auto* symbol = child->GetComponent<engine::render::SpriteRenderer>();
          EXPECT_EQ(symbol->sortingOrder, band->colorSpr->sortingOrder);
          // A box along the world's axes. Its corners, edge middles and centre, nine points in
          // all, are tried against the glass below.
          const engine::render::WorldBounds box = symbol->Bounds();
          // Inside one unit of its band...
          const float j = std::floor((box.Center().y - base) / unit);
          // The unit is found from the box's centre. With base 2, unit 0.5 and centre 3.2, j is
          // floor(2.4) = 2, so the box must lie between 3 and 3.5.
          EXPECT_GE(j, 0);
          EXPECT_LT(j, band->Count());
          EXPECT_GE(box.min.y, base + j * unit - 1e-4f);
          EXPECT_LE(box.max.y, base + (j + 1) * unit + 1e-4f);
          // ... and inside the glass, along its whole outline.
          for (float u : {0.f, 0.5f, 1.f})
            for (float v : {0.f, 0.5f, 1.f})
              EXPECT_TRUE(InsidePieces({box.min.x + u * box.Size().x, box.min.y + v * box.Size().y}, pieces, 1e-3f))
                  << "symbol corner outside the glass in bottle " << bottle->index;
        }
      }
    }
    // At other tilts the count is left open: a symbol may be hidden there, but one that shows must
    // fit.
    if (tilt == 0) {
      EXPECT_EQ(shown, kUnits) << "upright, every unit shows its symbol";
    }
  }
}

// The remainders are 0, 1 and 2, so the three looks are run once each.
INSTANTIATE_TEST_SUITE_P(Looks, UnitSymbolsTest, ::testing::Values(1, 2, 3));

class UnitSymbolsSwitch : public puzzle_test::PuzzleFixture {
 protected:
  int Shown() {
    int shown = 0;
    for (Water::BottleItem* bottle : Board()->bottleItems)
      for (Water::BottleColorItem* band : bottle->bottleColorItems)
        for (engine::Node* child : band->GetNode().Children()) shown += child->Name() == UnitSymbols::kSymbolNode && child->ActiveInHierarchy();
    return shown;
  }
};

// Through a whole pour, frame by frame: no symbol rises above the water its band shows.
TEST_F(UnitSymbolsSwitch, SymbolsStayUnderTheLevelAsItFallsAndRises) {
  UnitSymbols::SetOn(true);
  // The two units of colour 1 on top of the first bottle go onto the two in the second, so one
  // band falls while another rises.
  StartBoard({{0, 0, 1, 1}, {1, 1}, {0, 0}});
  Pour(0, 1);
  int frames = 0;
  // The cap of 600 frames ends the loop if the board never comes to rest; the check of the units
  // after it then shows whether the pour was finished.
  for (; frames < 600 && !Board()->PD_IsIdle(); ++frames) {
    engine_.Frame();
    for (Water::BottleItem* bottle : Board()->bottleItems)
      for (Water::BottleColorItem* band : bottle->bottleColorItems) {
        // FillValue runs downwards: 1 is empty and a unit takes off 0.25. A value of 0.5 gives (1
        // - 0.5) / 0.25 = 2 units above the band's base.
        const float level = band->GetNode().WorldPosition().y +
                            (1 - band->FillValue()) / 0.25f * Water::BottleItem::kUnitHeight * band->GetNode().WorldScale().y;
        for (engine::Node* child : band->GetNode().Children()) {
          if (child->Name() != UnitSymbols::kSymbolNode || !child->ActiveInHierarchy()) continue;
          EXPECT_LE(child->GetComponent<engine::render::SpriteRenderer>()->Bounds().max.y, level + 1e-4f) << "frame " << frames;
        }
      }
  }
  EXPECT_EQ(UnitsOf(1), (std::vector<int>{1, 1, 1, 1}));
}

TEST_F(UnitSymbolsSwitch, OffUntilTurnedOnAndFollowedAtOnce) {
  // Other tests turn the switch on, so this also needs the setting not to outlive a test.
  EXPECT_FALSE(UnitSymbols::On());
  StartBoard(kBottles);
  EXPECT_EQ(Shown(), 0);
  UnitSymbols::SetOn(true);
  engine_.Frame();
  EXPECT_EQ(Shown(), kUnits);
  UnitSymbols::SetOn(false);
  engine_.Frame();
  EXPECT_EQ(Shown(), 0);
}

}  // namespace
