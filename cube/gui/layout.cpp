/*
 * Holds the canvas position of each control and the hit tests built on those positions. Shapes are
 * rects {left, right, top, bottom, z} with y growing upward, or Ovals turned into rects by box.
 * reached widens or narrows a rect by a Reach, and each test checks the point with over against
 * the reached shape. Grid tests build a second toolkit::rectangles grid once, in a function-local
 * static, and ask it for the cell. Oval tests scan in index order and return the first hit.
 */
#include "cube/gui/layout.h"

#include "cube/gui/control_ids.h"
#include "cube/gui/dorvanta_state.h"

namespace dorvanta {

rect reached(const rect& box, Reach reach) {
  // Left and bottom move by subtraction, right and top by addition, so positive values always grow
  // the area. For example, kMenuReach on top 629 and bottom 606 gives top 627 and bottom 602.
  return {box.left - reach.left, box.right + reach.right, box.top + reach.top, box.bottom - reach.bottom,
          box.z};
}

rect grown(const rect& box, float by) { return reached(box, {by, by, by, by}); }

bool over(const rect& area, int x, int y) {
  // Integer pixels are converted to float only to meet the toolkit's point type.
  return toolkit::contains(area, {static_cast<float>(x), static_cast<float>(y)});
}

rect box(const Oval& oval) {
  // Top is y + ry and bottom is y - ry, which follows the upward y of the rects; z is always 0.
  return {oval.x - oval.rx, oval.x + oval.rx, oval.y + oval.ry, oval.y - oval.ry, 0};
}

namespace {

// Where a press lands on each kind of control, from its drawn box or oval.
constexpr Reach kMenuReach{1, 1, -2, 4};  // left <= x <= right, bottom - 3 <= y <= top - 3
constexpr Reach kTransformButtonReach{0, 1, -2, 4};
constexpr Reach kCodeButtonReach{4, 0, -2, 4};
constexpr Reach kSlotReach{3, 3, -2, 4};
constexpr Reach kOptionReach{1, 1, 0, 2};
constexpr Reach kConformationReach{4, 4, 0, 5};
// A negative top, as in -2 here, keeps the area two units below the drawn top, so rows that sit
// close together do not overlap.
constexpr Reach kArrayColumnReach{1, 3, 1, 1};
constexpr Reach kArrayRowReach{1, 3, -2, 4};
constexpr Reach kArrayReverseReach{-1, 3, -2, 4};
constexpr Reach kEditorColumnReach{5, 7, 3, 3};
constexpr Reach kEditorRowReach{-2, 8, 3, 7};
constexpr Reach kEditorReverseReach{-1, 3, -3, 5};
constexpr Reach kPositionFieldReach{11, -9, -1, 3};
// Together with kMenuReach's note, this shows that the containment test leaves out the area's own
// edges, so a reach of 1 just takes in the box's edge pixels.
constexpr Reach kWholeBox{1, 1, 1, 1};  // every pixel of the box, edges included

// The grid of the areas a press lands on, cell for cell over the drawn grid.
toolkit::rectangles reachedGrid(const toolkit::rectangles& drawn, Reach reach) {
  // The reached first cell sets the origin, and each gap shrinks by as much as the cells grew, so
  // the pitch stays that of the drawn grid. For example, code buttons 68 wide with gap 7 and reach
  // 4 + 0 become 72 wide with gap 3, still 75 apart.
  return toolkit::rectangles(reached(drawn.cells.front(), reach), drawn.gapX - reach.left - reach.right,
                             drawn.gapY - reach.top - reach.bottom, drawn.rowCount, drawn.columnCount);
}

int cellAt(const toolkit::rectangles& areas, int x, int y) {
  rect hit{};
  // hit receives the matched cell's rect but is thrown away; only the returned index is used.
  return areas.getSelection({static_cast<float>(x), static_cast<float>(y)}, &hit);
}

// The first of `count` ovals whose area holds the point, or -1.
template <class Shape>
int ovalAt(Shape shape, int count, Reach reach, int x, int y) {
  for (int k = 0; k < count; ++k)
    if (over(reached(box(shape(k)), reach), x, y)) return k;
  return -1;
}

}  // namespace

// The menu ------------------------------------------------------------------------

const rect buildText[12] = {
    {55, 105, 629, 606, 0},  {47, 113, 600, 577, 0},  {45, 115, 571, 548, 0},  {57, 103, 542, 519, 0},
    {28, 132, 629, 606, 20}, {10, 150, 600, 577, 20}, {26, 134, 571, 548, 20}, {42, 118, 543, 520, 20},
    {11, 149, 629, 606, 20}, {9, 151, 600, 577, 20},  {8, 152, 571, 548, 20},  {10, 150, 543, 520, 20},
};

const rect openText = {4, 52, 629, 606, 0};

const rect restartListArea = {5, 155, 630, 515, 0};
const rect modifyListArea = {5, 155, 630, 508, 0};

bool overMenuItem(const rect& r, int x, int y) { return over(reached(r, kMenuReach), x, y); }

int menuItemAt(int first, int last, int x, int y) {
  // Scanning from last down to first lets the higher-numbered item win wherever two areas overlap;
  // items are 1-based against the 0-based buildText.
  for (int item = last; item >= first; --item)
    if (overMenuItem(buildText[item - 1], x, y)) return item;
  return 0;
}

// Base Lines ----------------------------------------------------------------------

const toolkit::rectangles& codeButtons() {
  static const toolkit::rectangles grid(rect{163, 231, 585, 545, 0}, 7, 0, 1, 11);
  return grid;
}

int codeButtonAt(int x, int y) {
  // Built on the first call from codeButtons() and reused after that.
  static const toolkit::rectangles areas = reachedGrid(codeButtons(), kCodeButtonReach);
  return cellAt(areas, x, y);
}

// Base Line Array ------------------------------------------------------------------

const toolkit::rectangles& slotBoxes() {
  static const toolkit::rectangles grid(rect{199, 271, 617, 584, 0}, 8, 4, 3, 9);
  return grid;
}

// The grid runs row by row (axis by axis); the slots base cube by base cube.
rect slotBox(int slot) { return slotBoxes().cells[static_cast<std::size_t>(9 * (slot % 3) + slot / 3)]; }

int slotAt(int x, int y) {
  static const toolkit::rectangles areas = reachedGrid(slotBoxes(), kSlotReach);
  int const cell = cellAt(areas, x, y);
  // Grid cells run row by row, nine to a row (cell = 9 a + b), while slots run base cube by base
  // cube (3 b + a). For example, cell 11 (row 1, column 2) gives slot 7, and slotBox(7) reads cell
  // 9·1 + 2 = 11 back.
  return cell < 0 ? -1 : 3 * (cell % 9) + cell / 9;
}

// Column heads sit 80 apart, from x 235 for b = 0 to 875 for b = 8.
Oval arrayColumnHead(int b) { return {static_cast<float>(235 + 80 * b), 628, 32, 9}; }
Oval arrayRowName(int a) { return {160, static_cast<float>(600 - 37 * a), 32, 9}; }
Oval arrayReverseButton(int a) { return {925, static_cast<float>(600 - 37 * a), 9, 15}; }

rect arrayColumnOutline(int b) {
  return {static_cast<float>(196 + 80 * b), static_cast<float>(274 + 80 * b), 636, 509, 0};
}
rect arrayRowOutline(int a) {
  return {128, 913, static_cast<float>(618 - 37 * a), static_cast<float>(583 - 37 * a), 0};
}
rect arrayReverseOutline(int a) {
  return {197, 936, static_cast<float>(618 - 37 * a), static_cast<float>(583 - 37 * a), 0};
}

int arrayReverseAt(int x, int y) { return ovalAt(arrayReverseButton, 3, kArrayReverseReach, x, y); }

rect optionList(int slot) {
  // slot / 3 and slot % 3 are integer operations done before the conversion, so b and a are whole
  // numbers.
  float const b = static_cast<float>(slot / 3), a = static_cast<float>(slot % 3);
  return {174 + 80 * b, 300 + 80 * b, 640 - 37 * a, 562 - 37 * a, 0};
}

toolkit::rectangles optionBoxes(int slot) {
  float const b = static_cast<float>(slot / 3), a = static_cast<float>(slot % 3);
  // Options are 29 wide with gaps of 2, in 3 rows of 4, placed at the chosen slot's offset.
  return toolkit::rectangles(rect{176 + 80 * b, 205 + 80 * b, 638 - 37 * a, 615 - 37 * a, 0}, 2, 2, 3, 4);
}

bool overOptionList(int slot, int x, int y) { return over(reached(optionList(slot), kWholeBox), x, y); }

// Built anew on each call, because the grid depends on the slot.
int optionAt(int slot, int x, int y) { return cellAt(reachedGrid(optionBoxes(slot), kOptionReach), x, y); }

// Base Cubes ----------------------------------------------------------------------

const toolkit::rectangles& conformationBoxes() {
  // Six rows of sixteen give the 96 conformations.
  static const toolkit::rectangles grid(rect{163, 204, 634, 619, 0}, 12, 6, 6, 16);
  return grid;
}

int conformationAt(int x, int y) {
  static const toolkit::rectangles areas = reachedGrid(conformationBoxes(), kConformationReach);
  return cellAt(areas, x, y);
}

// Base Line Editor -----------------------------------------------------------------

Oval editorColumnHead(int b) { return {static_cast<float>(248 + 29 * b), 603, 5, 8}; }
Oval editorRowName(int a) { return {220, static_cast<float>(584 - 20 * a), 8, 5}; }
Oval editorReverseButton(int a) { return {525, static_cast<float>(584 - 20 * a), 25, 9}; }
Oval positionField(int a) { return {650, static_cast<float>(584 - 20 * a), 15, 9}; }

rect editorColumnOutline(int b) {
  return {static_cast<float>(238 + 29 * b), static_cast<float>(258 + 29 * b), 613, 533, 0};
}
rect editorRowOutline(int a) {
  return {210, 491, static_cast<float>(593 - 20 * a), static_cast<float>(575 - 20 * a), 0};
}
rect editorReverseOutline(int a) {
  return {235, 551, static_cast<float>(593 - 20 * a), static_cast<float>(575 - 20 * a), 0};
}

int editorReverseAt(int x, int y) { return ovalAt(editorReverseButton, 3, kEditorReverseReach, x, y); }
int positionFieldAt(int x, int y) { return ovalAt(positionField, 3, kPositionFieldReach, x, y); }

// Drag handles --------------------------------------------------------------------

int arrayHandleAt(int x, int y) {
  // Column heads are tested before row names, so a point over both gets the column.
  int const b = ovalAt(arrayColumnHead, 9, kArrayColumnReach, x, y);
  if (b >= 0) return grabs::column(b);
  int const a = ovalAt(arrayRowName, 3, kArrayRowReach, x, y);
  return a >= 0 ? grabs::row(a) : grabs::kNothing;
}

int editorHandleAt(int x, int y) {
  int const b = ovalAt(editorColumnHead, 9, kEditorColumnReach, x, y);
  if (b >= 0) return grabs::column(b);
  int const a = ovalAt(editorRowName, 3, kEditorRowReach, x, y);
  return a >= 0 ? grabs::row(a) : grabs::kNothing;
}

// The finished-cube screens --------------------------------------------------------

const rect endText[10] = {
    {225, 402, 630, 605, 0}, {225, 380, 600, 575, 0}, {225, 383, 575, 550, 0}, {225, 378, 545, 520, 0},
    {681, 800, 595, 570, 0}, {652, 800, 570, 545, 0}, {652, 800, 545, 520, 0}, {915, 999, 595, 570, 0},
    {908, 999, 570, 545, 0}, {885, 999, 545, 520, 0},
};

// Neighbouring areas share a row of pixels: the lower button has it.
int transformButtonAt(int x, int y) {
  for (int item = 14; item >= 5; --item)
    if (over(reached(endText[item - 5], kTransformButtonReach), x, y)) return item;
  return 0;
}

const rect checkText[20] = {
    {183, 247, 608, 590, 0}, {158, 272, 588, 570, 0}, {158, 272, 568, 550, 0}, {158, 272, 548, 530, 0},
    {168, 262, 528, 510, 0}, {308, 392, 608, 590, 0}, {296, 404, 588, 570, 0}, {296, 404, 568, 550, 0},
    {310, 390, 548, 530, 0}, {302, 398, 528, 510, 0}, {467, 553, 608, 590, 0}, {449, 571, 588, 570, 0},
    {449, 571, 568, 550, 0}, {449, 571, 548, 530, 0}, {431, 589, 528, 510, 0}, {615, 775, 608, 590, 0},
    {615, 775, 588, 570, 0}, {600, 790, 568, 550, 0}, {600, 790, 548, 530, 0}, {600, 790, 528, 510, 0},
};

const rect orientationText[4] = {
    {840, 960, 608, 590, 0},
    {840, 960, 588, 570, 0},
    {840, 960, 568, 550, 0},
    {840, 960, 548, 530, 0},
};

const rect scanTypesButton = {60, 160, 248, 222, 0};
const rect scanPositionsButton = {48, 172, 198, 172, 0};

const rect cubeArea = {175, 801, 501, -1, 0};  // x 176..800, y 0..500

bool onSliders(int x, int y) { return over(rect{45, 165, 412, 286, 0}, x, y); }  // x 46..164, y 287..411

// Knobs sit 50 apart across; value 0 is at y 399 and each step lowers the knob by 18, so value 7
// is at 273.
toolkit::SliderKnob sliderKnob(int k, int value) { return {45 + 50 * k, 399 - 18 * value}; }

int sliderKnobAt(const ControllerState& c, int x, int y) {
  // The knobs show the anchored check square, so the sliders give xCheckSquare, yCheckSquare and
  // zCheckSquare.
  toolkit::SliderKnob const knobs[3] = {sliderKnob(0, c.xCheckSquare), sliderKnob(1, c.yCheckSquare),
                                        sliderKnob(2, c.zCheckSquare)};
  return toolkit::knobUnder(knobs, x, y);
}

bool squaresCellAt(int mousex, int mousey, int top, int& x, int& y, int& z) {
  for (int layer = 0; layer < 8; ++layer)
    for (int row = 0; row < 8; ++row)
      for (int column = 0; column < 8; ++column) {
        // Layers 0..3 fill the upper band and 4..7 the lower, 256 apart. For example, layer 5,
        // column 2, row 1 with top 484 is centred at (342, 199).
        float const cx = static_cast<float>(28 + 256 * (layer % 4) + 29 * column);
        float const cy = static_cast<float>(top - 256 * (layer / 4) - 29 * row);
        // Each area is 29 across, the same as the pitch, so neighbouring cells touch; the first
        // hit in layer, row, column order wins.
        if (over(rect{cx - 14.5f, cx + 14.5f, cy + 14.5f, cy - 14.5f, 0}, mousex, mousey)) {
          x = column;
          y = row;
          z = layer;
          return true;
        }
      }
  // On a miss x, y and z are left as the caller set them.
  return false;
}

}  // namespace dorvanta
