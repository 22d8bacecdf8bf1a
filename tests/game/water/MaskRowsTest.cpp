#include "game/water/MaskRows.h"

#include <gtest/gtest.h>

namespace {

using Water::MaskRows;
using engine::Vec2;

// A bottle's inside in two pieces: a 2-wide body from y 0 to 4 and a 1-wide neck from 4 to 5,
// and the same turned a quarter of a turn (lying on its side, the neck to the left).
const MaskRows kUpright({{{-1, 0}, {1, 0}, {1, 4}, {-1, 4}}, {{-0.5f, 4}, {0.5f, 4}, {0.5f, 5}, {-0.5f, 5}}});
const MaskRows kLying({{{0, -1}, {0, 1}, {-4, 1}, {-4, -1}}, {{-4, -0.5f}, {-4, 0.5f}, {-5, 0.5f}, {-5, -0.5f}}});

TEST(MaskRowsTest, StretchesAtAHeightJoinTouchingPieces) {
  EXPECT_EQ(kUpright.At(2), (MaskRows::Span{-1, 1}));
  EXPECT_EQ(kUpright.At(4.5f), (MaskRows::Span{-0.5f, 0.5f}));
  EXPECT_FALSE(kUpright.At(6));
  EXPECT_EQ(kLying.At(0), (MaskRows::Span{-5, 0}));  // the body and the neck meet at x = -4
  EXPECT_EQ(kLying.At(0.8f), (MaskRows::Span{-4, 0}));
  // Between two heights only what both (and those between) share.
  EXPECT_EQ(kUpright.Across(3, 4.5f), (MaskRows::Span{-0.5f, 0.5f}));
  EXPECT_FALSE(kUpright.Across(4.5f, 5.5f));
}

TEST(MaskRowsTest, ASquareFitsInsideTheGlassAndItsUnitOrNotAtAll) {
  struct Case {
    const MaskRows* inside;
    float bottom, top, size;
    std::optional<MaskRows::Square> fit;
  };
  const Case cases[] = {
      {&kUpright, 0, 1, 0.6f, MaskRows::Square{0, 0.5f, 0.6f}},        // room to spare
      {&kUpright, 0, 0.5f, 0.6f, MaskRows::Square{0, 0.25f, 0.3f}},    // a unit half shown
      {&kUpright, 4, 5, 1.f, MaskRows::Square{0, 4.5f, 0.8f}},         // the neck holds less
      {&kUpright, 0, 0.3f, 0.6f, std::nullopt},                       // too little shows
      {&kLying, 0.5f, 1.0f, 0.6f, MaskRows::Square{-2, 0.75f, 0.3f}},  // the high side of a lying bottle
      {&kLying, 1.2f, 2.f, 0.6f, std::nullopt},                       // above the water line of the glass
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bottom);
    const auto fit = c.inside->Fit(c.bottom, c.top, c.size, 0.2f, 0.1f);
    ASSERT_EQ(fit.has_value(), c.fit.has_value());
    if (!fit) continue;
    EXPECT_NEAR(fit->x, c.fit->x, 1e-4f);
    EXPECT_NEAR(fit->y, c.fit->y, 1e-4f);
    EXPECT_NEAR(fit->size, c.fit->size, 1e-4f);
  }
}

}  // namespace
