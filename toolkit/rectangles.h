#pragma once

#include <vector>

namespace toolkit {

// A position on the 1024x640 canvas (y upwards).
struct point {
  float x;
  float y;
};

// One cell: its edges and the depth it is drawn at (bottom below top).
struct rect {
  float left;
  float right;
  float top;
  float bottom;
  float z;
};

// Whether p lies strictly inside r (the edges are outside: on integer canvas positions
// a control from column a to column b inclusive is the rect from a - 1 to b + 1).
bool contains(rect const& r, point p);

// A grid of equal cells, laid out row by row from its top-left cell. It draws
// itself as flat quads in the current colour and tells which cell lies under a
// point; hover and click state are kept by the program beside each grid.
class rectangles {
 public:
  rectangles() = default;
  // Note the order: the gaps before the counts, rows before columns.
  rectangles(rect const& first, float const& gapX, float const& gapY, int const& rows, int const& columns);

  // Index (row * columns + column) of the cell strictly containing the point, or
  // -1. On a hit, *selected becomes that cell raised by 5 in z; on a miss it is
  // left as it was.
  int getSelection(point p, rect* selected) const;

  // Draws the cells as filled quads in the current colour (needs OpenGL).
  void draw() const;
  // The quads draw() emits: one block for a gapless grid, else one per cell.
  std::vector<rect> quads() const;

  // Cells beyond rows x columns are kept but neither drawn nor hit-tested.
  void push_rect_back(rect r) { cells.push_back(r); }
  void pop_rect_back() { cells.pop_back(); }

  int rowCount = 0;
  int columnCount = 0;
  float gapX = 0;
  float gapY = 0;
  std::vector<rect> cells;

 private:
  int visibleCells() const;
};

// Emits the corners of r as OpenGL vertices: (left, bottom), (right, bottom),
// (right, top), (left, top); the caller opens and closes the primitive.
void listRect(rect r);

}  // namespace toolkit
