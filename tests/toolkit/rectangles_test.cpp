/*
 * Tests toolkit::rectangles, a grid of cells built from a first cell, two gaps and a row and
 * column count, with the cells stored row by row, top row first. getSelection returns the
 * row-major index of the cell strictly containing a point, or -1. On a hit it writes that cell, z
 * raised by 5, to the out parameter; on a miss the out value is left untouched. quads gives the
 * shapes to draw: one block when there are no gaps, otherwise one per grid cell.
 */
#include <gtest/gtest.h>

#include "toolkit/rectangles.h"

using toolkit::point;
using toolkit::rect;
using toolkit::rectangles;

namespace {

// The z of 5 marks the rectangle as untouched, so a miss can be told from a hit that copied a
// cell.
rect const reset{0, 0, 0, 0, 5.0f};

void expectRect(rect const& actual, rect const& expected) {
  EXPECT_FLOAT_EQ(actual.left, expected.left);
  EXPECT_FLOAT_EQ(actual.right, expected.right);
  EXPECT_FLOAT_EQ(actual.top, expected.top);
  EXPECT_FLOAT_EQ(actual.bottom, expected.bottom);
  EXPECT_FLOAT_EQ(actual.z, expected.z);
}

}  // namespace

TEST(ButtonGrid, LaysOutRowsDownwardsAndColumnsRightwards) {
  // The 25 x 5 table of base lines.
  rectangles table(rect{87, 135, 574, 556, 0}, 2, 2, 25, 5);
  ASSERT_EQ(table.cells.size(), 125u);
  expectRect(table.cells[7], rect{187, 235, 554, 536, 0});
  expectRect(table.cells[4], rect{287, 335, 574, 556, 0});
  expectRect(table.cells[120], rect{87, 135, 94, 76, 0});
}

TEST(ButtonGrid, HitTestIsStrictAndReportsRowMajorIndex) {
  rectangles table(rect{87, 135, 574, 556, 0}, 2, 2, 25, 5);
  struct Case {
    float x, y;
    int index;
  } const cases[] = {
      {200, 545, 7},                                   // row 1, column 2 = 1 * 5 + 2
      {88, 573, 0},   {334, 77, 124}, {187, 545, -1},  // on the left edge
      {235, 545, -1},                                  // on the right edge
      {200, 554, -1},                                  // on the top edge
      {136, 545, -1},                                  // in the gap between columns
      {200, 555, -1},                                  // in the gap between rows
      {50, 300, -1},                                   // outside the grid
  };
  for (Case const& c : cases) {
    rect selected = reset;
    EXPECT_EQ(table.getSelection(point{c.x, c.y}, &selected), c.index) << c.x << "," << c.y;
    if (c.index < 0) {
      expectRect(selected, reset);
    } else {
      rect cell = table.cells[static_cast<std::size_t>(c.index)];
      cell.z += 5.0f;
      expectRect(selected, cell);
    }
  }
}

TEST(ButtonGrid, GaplessNeighboursShareAnEdgeThatSelectsNeither) {
  // The cells are 0..10, 10..20 and 20..30 with no gaps. x = 10 lies on a shared edge, so neither
  // cell is hit, while x = 11 hits cell 1 and the reported z is 1 + 5 = 6.
  rectangles row(rect{0, 10, 20, 0, 1}, 0, 0, 1, 3);
  rect selected = reset;
  EXPECT_EQ(row.getSelection(point{10, 5}, &selected), -1);
  EXPECT_EQ(row.getSelection(point{11, 5}, &selected), 1);
  EXPECT_FLOAT_EQ(selected.z, 6.0f);
}

TEST(ButtonGrid, SingleCellAndEmptyGrids) {
  rectangles one(rect{100, 200, 50, 30, 0}, 2, 2, 1, 1);
  rect selected = reset;
  EXPECT_EQ(one.getSelection(point{150, 40}, &selected), 0);
  EXPECT_EQ(one.getSelection(point{250, 40}, &selected), -1);
  rectangles empty;
  EXPECT_EQ(empty.getSelection(point{0, 0}, &selected), -1);
  EXPECT_TRUE(empty.quads().empty());
}

TEST(ButtonGrid, AppendedCellsAreNeitherDrawnNorHit) {
  rectangles grid(rect{0, 10, 10, 0, 0}, 1, 1, 1, 2);
  // A pushed cell enlarges `cells` but counts for neither hits nor quads, which still holds only
  // the 2 grid cells. pop_rect_back removes it again.
  grid.push_rect_back(rect{100, 110, 10, 0, 0});
  rect selected = reset;
  EXPECT_EQ(grid.getSelection(point{105, 5}, &selected), -1);
  EXPECT_EQ(grid.quads().size(), 2u);
  grid.pop_rect_back();
  EXPECT_EQ(grid.cells.size(), 2u);
}

TEST(ButtonGrid, GaplessGridIsDrawnAsOneBlockOtherwiseOneQuadPerCell) {
  rectangles block(rect{10, 30, 100, 90, 2}, 0, 0, 4, 3);
  auto quads = block.quads();
  ASSERT_EQ(quads.size(), 1u);
  // With no gaps the single quad covers all cells: 3 columns of width 20 give 10..70, and 4 rows
  // of height 10 give 100 down to 60.
  expectRect(quads[0], rect{10, 70, 100, 60, 2});

  rectangles spaced(rect{10, 30, 100, 90, 2}, 0, 1, 4, 3);
  quads = spaced.quads();
  ASSERT_EQ(quads.size(), 12u);
  expectRect(quads[11], spaced.cells[11]);
}
