#pragma once
// The fixed rectangles of the cube program's menus and buttons, shared by the
// controller (hit tests) and the display (labels and outlines).

#include "toolkit/slider_knobs.h"

namespace dorvanta {

struct ControllerState;

struct CanvasRect {
  float left, bottom, right, top, z;
};

// Menu items 1..4 ("Save", "Restart", "Modify", "Quit"), the "Restart" list
// 5..8 and the "Modify" list 9..12: item i is buildText[i - 1].
extern const CanvasRect buildText[12];
// "Open", left of "Save" (menu item kOpenItem), tested like the menu items.
constexpr int kOpenItem = 13;
extern const CanvasRect openText;
// The ten buttons of "Transformations", items 5..14: endText[item - 5].
extern const CanvasRect endText[10];
// The 20 magic constant types and the four sub types of "Magic Constant".
extern const CanvasRect checkText[20];
extern const CanvasRect orientationText[4];

// Menu and list items: left <= x <= right, bottom - 3 <= y <= top - 3.
bool overMenuItem(const CanvasRect& r, int x, int y);
// The highest-numbered item first..last (1-based) under the mouse, 0 for none.
int menuItemAt(int first, int last, int x, int y);

// Squares view: the cell of layer z, row y, column x sits around
// (28 + 256 (z mod 4) + 29 x, top - 256 (z div 4) - 29 y); top is 483 on
// "Transformations" and 484 on "Magic Constant". Returns false when no cell
// centre is closer than 14.5 on both axes.
bool squaresCellAt(int mousex, int mousey, int top, int& x, int& y, int& z);

// The column (grabs::column) or row (grabs::row) handle of the Base Line Array table
// under the point, or grabs::kNothing.
int arrayHandleAt(int x, int y);
// ... of the Base Line Editor's table.
int editorHandleAt(int x, int y);

// The knob of position slider k (0..2: x, y, z) showing value v (0..7).
toolkit::SliderKnob sliderKnob(int k, int value);
// The slider whose knob lies under the point (0..2), or -1.
int sliderKnobAt(const ControllerState& c, int x, int y);

}  // namespace dorvanta
