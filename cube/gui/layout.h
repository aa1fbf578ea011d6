#pragma once
// Where the cube program's controls are on the canvas: one layout for the controller
// (what lies under the mouse) and the screens (what is drawn there).
//
// Each control is laid out as the box or oval the screens draw. The area a press
// lands on is that box reaching a few pixels further (or less far) on each side, as
// the program has always had it (a Reach per kind of control); all areas are
// toolkit::rect, tested with toolkit::contains.
#include "toolkit/rectangles.h"
#include "toolkit/slider_knobs.h"

namespace dorvanta {

struct ControllerState;

using toolkit::rect;

// How far the area a press lands on reaches beyond a drawn box on each side, in
// canvas units (negative: it stops short of that side).
struct Reach {
  float left, right, top, bottom;
};

// The area of a control drawn as `box`.
rect reached(const rect& box, Reach reach);
// The box grown by `by` on every side (the outline around a control).
rect grown(const rect& box, float by);
// Whether the canvas pixel (x, y) lies in the area.
bool over(const rect& area, int x, int y);

// A filled or outlined oval: centre and radii.
struct Oval {
  float x, y, rx, ry;
};
rect box(const Oval& oval);

// The menu ------------------------------------------------------------------------

// Menu items 1..4 ("Save", "Restart", "Modify", "Quit"), the "Restart" list
// 5..8 and the "Modify" list 9..12: item i is buildText[i - 1].
extern const rect buildText[12];
// "Open", left of "Save" (menu item kOpenItem), tested like the menu items.
constexpr int kOpenItem = 13;
extern const rect openText;
// Where an open list stays open while the mouse is in it.
extern const rect restartListArea, modifyListArea;

// Menu and list items (and the Magic Constant types): left <= x <= right,
// bottom - 3 <= y <= top - 3.
bool overMenuItem(const rect& r, int x, int y);
// The highest-numbered item first..last (1-based) under the mouse, 0 for none.
int menuItemAt(int first, int last, int x, int y);

// Base Lines ----------------------------------------------------------------------

// The eleven code buttons, in a row.
const toolkit::rectangles& codeButtons();
// The code button (0..10) whose area holds the point, or -1.
int codeButtonAt(int x, int y);

// Base Line Array ------------------------------------------------------------------

// The 27 slots: slot 3 b + a of base cube b (column) and axis a (row).
const toolkit::rectangles& slotBoxes();
rect slotBox(int slot);
int slotAt(int x, int y);
// The column heads (base cubes 0..8), the axis names (rows 0..2) and the Reverse
// buttons (rows 0..2), and the outlines of a hovered column, row or Reverse button.
Oval arrayColumnHead(int b);
Oval arrayRowName(int a);
Oval arrayReverseButton(int a);
rect arrayColumnOutline(int b);
rect arrayRowOutline(int a);
rect arrayReverseOutline(int a);
// The Reverse button (0..2) under the point, or -1.
int arrayReverseAt(int x, int y);
// The option list of a slot, drawn over it, and its twelve options (4 x 3).
rect optionList(int slot);
toolkit::rectangles optionBoxes(int slot);
bool overOptionList(int slot, int x, int y);
int optionAt(int slot, int x, int y);

// Base Cubes ----------------------------------------------------------------------

// The 96 conformations, 16 in a row.
const toolkit::rectangles& conformationBoxes();
int conformationAt(int x, int y);

// Base Line Editor -----------------------------------------------------------------

Oval editorColumnHead(int b);
Oval editorRowName(int a);
Oval editorReverseButton(int a);
Oval positionField(int a);
rect editorColumnOutline(int b);
// Of a hovered axis row and of a hovered Reverse button.
rect editorRowOutline(int a);
rect editorReverseOutline(int a);
int editorReverseAt(int x, int y);
int positionFieldAt(int x, int y);

// Drag handles (control_ids.h, grabs) ---------------------------------------------

// The column or row handle of the Base Line Array table under the point, or grabs::kNothing.
int arrayHandleAt(int x, int y);
// ... of the Base Line Editor's table.
int editorHandleAt(int x, int y);

// The finished-cube screens --------------------------------------------------------

// The ten buttons of "Transformations", items 5..14: endText[item - 5].
extern const rect endText[10];
// Button 5..14 of "Transformations" under the mouse, 0 for none.
int transformButtonAt(int x, int y);
// The 20 magic constant types and the four sub types of "Magic Constant".
extern const rect checkText[20];
extern const rect orientationText[4];
// The scan buttons of the 3-D view of "Magic Constant", outlined while hovered.
extern const rect scanTypesButton, scanPositionsButton;

// The 3-D cube of the 3-D view, which a press there turns.
extern const rect cubeArea;

// The position sliders of the 3-D view: where a dragged knob follows the mouse.
bool onSliders(int x, int y);
// The knob of position slider k (0..2: x, y, z) showing value v (0..7).
toolkit::SliderKnob sliderKnob(int k, int value);
// The slider whose knob lies under the point (0..2), or -1.
int sliderKnobAt(const ControllerState& c, int x, int y);

// Squares view: the cell of layer z, row y, column x sits around
// (28 + 256 (z mod 4) + 29 x, top - 256 (z div 4) - 29 y); top is 483 on
// "Transformations" and 484 on "Magic Constant". Returns false when no cell
// centre is closer than 14.5 on both axes.
bool squaresCellAt(int mousex, int mousey, int top, int& x, int& y, int& z);

}  // namespace dorvanta
