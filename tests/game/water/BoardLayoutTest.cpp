/*
 * Pins how a bottle count turns into rows, columns, spacing and camera width, and where single
 * bottles then land. A table of counts from 0 to 18 checks the derived figures, and two plain
 * tests follow chosen indices across a row break, with the grid centred on x = 0 and on the given
 * height.
 */
#include "game/water/BoardLayout.h"

#include <gtest/gtest.h>

using Water::BoardLayout;

namespace {

struct LayoutCase {
  int bottles;
  int rows;
  int columns;
  float spacing;
  float cameraWidth;
};

class BoardLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(BoardLayoutTest, GridSpacingAndCameraWidth) {
  const LayoutCase& c = GetParam();
  BoardLayout layout = BoardLayout::For(c.bottles);
  EXPECT_EQ(layout.rows, c.rows);
  EXPECT_EQ(layout.columns, c.columns);
  EXPECT_NEAR(layout.spacing, c.spacing, 1e-4);
  EXPECT_NEAR(layout.CameraWidth(), c.cameraWidth, 1e-4);
}

// Spacing drops by 0.38 for each column after the first, and the camera width is columns times
// spacing plus 2.5. Seven bottles in 4 columns give 4 - 3 * 0.38 = 2.86 and 4 * 2.86 + 2.5 =
// 13.94. No bottles still count as one row.
INSTANTIATE_TEST_SUITE_P(Counts, BoardLayoutTest,
                         ::testing::Values(LayoutCase{0, 1, 0, 4.0f, 2.5f}, LayoutCase{1, 1, 1, 4.0f, 6.5f},
                                           LayoutCase{2, 1, 2, 3.62f, 9.74f}, LayoutCase{5, 1, 5, 2.48f, 14.9f},
                                           LayoutCase{6, 2, 3, 3.24f, 12.22f}, LayoutCase{7, 2, 4, 2.86f, 13.94f},
                                           LayoutCase{8, 2, 4, 2.86f, 13.94f}, LayoutCase{9, 3, 3, 3.24f, 12.22f},
                                           LayoutCase{14, 3, 5, 2.48f, 14.9f}, LayoutCase{18, 3, 6, 2.1f, 15.1f}));

TEST(BoardLayout, SevenBottlesFillTwoRowsFromTheTopLeftCentredOnZero) {
  BoardLayout layout = BoardLayout::For(7);
  const float y = 1, gapY = 5;
  // Row 0 is the highest, half a gap above the board's height; the second row holds three,
  // under the left columns.
  EXPECT_NEAR(layout.Position(0, y, gapY).x, -4.29f, 1e-4);
  // The last of 4 columns lies 1.5 spacings from the middle: 1.5 * 2.86 = 4.29.
  EXPECT_NEAR(layout.Position(3, y, gapY).x, 4.29f, 1e-4);
  EXPECT_NEAR(layout.Position(0, y, gapY).y, 3.5f, 1e-4);
  EXPECT_NEAR(layout.Position(4, y, gapY).x, layout.Position(0, y, gapY).x, 1e-4);
  EXPECT_NEAR(layout.Position(6, y, gapY).x, layout.Position(2, y, gapY).x, 1e-4);
  EXPECT_NEAR(layout.Position(6, y, gapY).y, -1.5f, 1e-4);
}

TEST(BoardLayout, AddingASixthBottleTurnsOneRowIntoTwoRowsOfThree) {
  EXPECT_EQ(BoardLayout::For(5).rows, 1);
  BoardLayout six = BoardLayout::For(6);
  EXPECT_EQ(six.rows, 2);
  EXPECT_EQ(six.columns, 3);
  // Index 3 opens the second row, half the gap of 5 below height 0.
  EXPECT_NEAR(six.Position(3, 0, 5).y, -2.5f, 1e-4);
}

}  // namespace
