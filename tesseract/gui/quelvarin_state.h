#pragma once
// Everything Quelvarin keeps: the numbers (code tree, generator, tables, tesseracts,
// checker figure) and, beside them, the screen mode, the plane view, the checker's scans
// and what the input callbacks recorded, with the highlight rect and picked value of every
// button grid. It is large (three 16^4 tesseracts): keep it static or on the heap.
#include <string>

#include "tesseract/core/state.h"
#include "toolkit/rectangles.h"

namespace quelvarin {

// A highlight rect that outlines nothing visible.
inline constexpr toolkit::rect noSelection{0, 0, 0, 0, 5.0f};

// The screen shown: the build screen while choosing codes, the base line editor once the
// tesseract is complete (both mode 0), the plane view (mode 1) and the checker (mode 2).
enum class Screen { build, editor, planeView, checker };

// Draggable items (upDown, drag): on the editor 1..16 a column handle of the current
// table and 17..20 one of its rows (axis w..z); on the plane view 1..4 an axis letter;
// on the editor and the checker sliderKnob, a slider's knob (which one: `slider`).
inline constexpr int sliderKnob = 32;

struct QuelvarinState : tesseract::TesseractState {
  // Screen mode: 0 build screen (the base line editor once completed), 1 plane view,
  // 2 checker screen.
  int buildCube = 0;

  // Plane view: axis letters in display order, the plane shown (positions 1..16 on the
  // third and fourth displayed axes) and the grid square under the mouse.
  char newDimensions[4] = {'w', 'x', 'y', 'z'};
  int whichPlane[2] = {1, 1};
  int gridPosition = 0;
  toolkit::rect gridSelected = noSelection;

  // Checker: the type button under the mouse, the slider under the mouse (1..4 the
  // position sliders w, x, y, z, 5 the sub type) and the scans (0 off, 1 timed, 2 every pass).
  int tempType = 0;
  toolkit::rect typeSelected = noSelection;
  int slider = 0;
  int scantActive = 0;
  int scanpActive = 0;
  double typeTimer = 0;
  double positionTimer = 0;

  // A file that could not be opened or saved, and why: shown until the next click.
  std::string messageHeading;
  std::string message;

  // Input: canvas position, the one-shot click, the draggable item under the mouse and
  // the item held since the button went down (0 none).
  int mousex = 0, mousey = 0;
  int click = 0;
  int upDown = 0;
  int drag = 0;
  Screen pressScreen = Screen::build;  // the screen shown when the button went down

  // The code buttons (abcd, the code number under the mouse, is the core's) and the axis
  // letters (their picked value is upDown).
  toolkit::rect abcdSelected = noSelection;
  toolkit::rect axesSelected = noSelection;

  // Single buttons: highlight rect and picked value (1 while the mouse is on it).
  toolkit::rect changeSelected = noSelection;
  int changeScreen = 0;
  toolkit::rect back0Selected = noSelection;
  int back0Screen = 0;
  toolkit::rect back1Selected = noSelection;
  int back1Screen = 0;
  toolkit::rect exit0Selected = noSelection;
  int exit0Screen = 0;
  toolkit::rect exit1Selected = noSelection;
  int exit1Screen = 0;
  toolkit::rect exit2Selected = noSelection;
  int exit2Screen = 0;
  toolkit::rect scantSelected = noSelection;
  int scantScreen = 0;
  toolkit::rect scanpSelected = noSelection;
  int scanpScreen = 0;
  toolkit::rect editorSelected = noSelection;
  int editorScreen = 0;
  toolkit::rect resetSelected = noSelection;
  int resetScreen = 0;
  toolkit::rect restartSelected = noSelection;
  int restartScreen = 0;
  toolkit::rect traditionalSelected = noSelection;
  int traditionalScreen = 0;
  toolkit::rect save0Selected = noSelection;
  int save0Screen = 0;
  toolkit::rect save1Selected = noSelection;
  int save1Screen = 0;
  toolkit::rect open0Selected = noSelection;
  int open0Screen = 0;
  toolkit::rect open1Selected = noSelection;
  int open1Screen = 0;
  toolkit::rect reverseSelected = noSelection;
  int reverseScreen = 0; // 1..4: axis w, x, y, z
  toolkit::rect checkerSelected = noSelection;
  int checkerScreen = 0;
};

inline Screen shownScreen(const QuelvarinState& s) {
  if (s.buildCube == 1) return Screen::planeView;
  if (s.buildCube == 2) return Screen::checker;
  return s.completed ? Screen::editor : Screen::build;
}

}  // namespace quelvarin
