#pragma once
// What a press landed on. A release acts only on the control its press landed
// on, so every screen names the control under the mouse with one of these.
// Numbers below 100 are a screen's own item numbers (elem, cubShift); the
// screens never share a press, since only the menu changes the screen.

namespace dorvanta::controls {

constexpr int kUnclaimed = -1;  // a press that no control has claimed yet
constexpr int kEmpty = 0;       // the canvas where no control is drawn

constexpr int reverseButton(int axis) { return 100 + axis; }   // 1..3
constexpr int dragHandle(int handle) { return 200 + handle; }  // grabs::column, grabs::row
constexpr int typeButton(int type) { return 300 + type; }      // 0..19
constexpr int subTypeButton(int sub) { return 400 + sub; }     // 0..3
constexpr int kScanTypes = 500;
constexpr int kScanPositions = 501;
constexpr int kOutsideOptionList = 600;                   // Base Line Array
constexpr int menuItem(int item) { return 1000 + item; }  // 1..4
constexpr int cell(int x, int y, int z) { return 2000 + x + 8 * y + 64 * z; }

}  // namespace dorvanta::controls

// What a press can take hold of and drag (toolkit::Pointer::grabbable and held): a
// column 1..9 or a row 10..12 of a base line table (the numbers the drag steps move
// through, drag_swaps.h), or a knob of the three position sliders.
namespace dorvanta::grabs {

constexpr int kNothing = 0;
constexpr int column(int b) { return 1 + b; }  // b 0..8
constexpr int row(int a) { return 10 + a; }    // a 0..2
constexpr int knob(int k) { return 13 + k; }   // k 0..2: x, y, z
constexpr bool isColumn(int item) { return item >= column(0) && item <= column(8); }
constexpr bool isRow(int item) { return item >= row(0) && item <= row(2); }
constexpr bool isHandle(int item) { return isColumn(item) || isRow(item); }
constexpr bool isKnob(int item) { return item >= knob(0) && item <= knob(2); }
constexpr int knobIndex(int item) { return item - knob(0); }

}  // namespace dorvanta::grabs
