/*
 * Lays out a grid of equal rects from its first cell, then answers hit tests and lists the quads
 * to draw. The constructor fills cells row by row. visibleCells limits getSelection and quads to
 * the first rows x columns cells, so any cells pushed beyond that are kept but ignored.
 */
#include "toolkit/rectangles.h"

#include <algorithm>

namespace toolkit {

rectangles::rectangles(rect const& first, float const& gapX_, float const& gapY_, int const& rows,
                       int const& columns)
    : rowCount(rows), columnCount(columns), gapX(gapX_), gapY(gapY_) {
  cells.reserve(static_cast<std::size_t>(std::max(0, rows * columns)));
  float const stepX = (first.right - first.left) + gapX;
  // Example: a first cell with left 10, right 30, top 100 and bottom 80, and gaps 5 and 4, gives
  // stepX 25 and stepY -24, so cell (row 1, column 2) spans x 60..80 and y 56..76.
  float const stepY = (first.bottom - first.top) - gapY;  // negative: rows run downwards
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < columns; ++j) {
      float const dx = static_cast<float>(j) * stepX;
      float const dy = static_cast<float>(i) * stepY;
      cells.push_back(rect{first.left + dx, first.right + dx, first.top + dy, first.bottom + dy, first.z});
    }
  }
}

bool contains(rect const& r, point p) {
  return r.left < p.x && p.x < r.right && r.bottom < p.y && p.y < r.top;
}

int rectangles::visibleCells() const {
  return std::min(std::max(0, rowCount * columnCount), static_cast<int>(cells.size()));
}

int rectangles::getSelection(point p, rect* selected) const {
  if (rowCount <= 0) return -1;
  int const count = visibleCells();
  for (int k = 0; k < count; ++k) {
    rect const& c = cells[static_cast<std::size_t>(k)];
    if (contains(c, p)) {
      *selected = rect{c.left, c.right, c.top, c.bottom, c.z + 5.0f};
      return k;
    }
  }
  return -1;
}

std::vector<rect> rectangles::quads() const {
  int const count = visibleCells();
  if (count == 0) return {};
  // With no gaps the cells tile one block: 3 columns 20 wide starting at left 10 give right 70.
  if (gapX == 0 && gapY == 0) {
    rect const& first = cells.front();
    float const right = first.left + static_cast<float>(columnCount) * ((first.right - first.left) + gapX);
    float const bottom = first.top + static_cast<float>(rowCount) * ((first.bottom - first.top) - gapY);
    return {rect{first.left, right, first.top, bottom, first.z}};
  }
  return {cells.begin(), cells.begin() + count};
}

}  // namespace toolkit
