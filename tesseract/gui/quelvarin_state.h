#pragma once
// Everything Quelvarin keeps: the numbers (code tree, generator, tables, tesseracts,
// checker figure) and, beside them, the screen shown, the plane view, the checker's scans
// and the recorded input, with the highlight rect and picked value of every button grid.
// It is large (three 16^4 tesseracts): keep it static or on the heap.
#include <string>

#include "tesseract/core/state.h"
#include "toolkit/pointer.h"
#include "toolkit/rectangles.h"

namespace quelvarin {

// A highlight rect that outlines nothing visible.
inline constexpr toolkit::rect noSelection{0, 0, 0, 0, 5.0f};

// The screen shown: the build screen while choosing codes, the base line editor once the
// tesseract is complete, the plane view and the checker.
enum class Screen { build, editor, planeView, checker };

// The draggable items, the numbers of the pointer's grabbable and held item: on the editor
// 1..16 a column handle of the current table and 17..20 one of its rows (axis w..z); on
// the plane view 1..4 an axis letter; on the editor and the checker sliderKnob, a slider's
// knob (which one: `slider`).
inline constexpr int sliderKnob = 32;

struct QuelvarinState : tesseract::TesseractState {
  // The screen chosen: build, planeView or checker. Screen::build shows the base line
  // editor once the tesseract is complete (see shownScreen); it is never Screen::editor.
  Screen screen = Screen::build;

  // Plane view: axis letters in display order, the plane shown (positions 1..16 on the
  // third and fourth displayed axes) and the grid square under the mouse.
  char newDimensions[4] = {'w', 'x', 'y', 'z'};
  int whichPlane[2] = {1, 1};
  int gridPosition = 0;
  toolkit::rect gridSelected = noSelection;

  // Checker: the type button under the mouse, the slider under the mouse (1..4 the
  // position sliders w, x, y, z, 5 the sub type) and the scans (toolkit/scans.h: 0 off,
  // 1 timed, 2 every pass).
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

  // The recorded input: the mouse on the canvas, the one-shot press and release, the
  // draggable item under the mouse (grabbable) and the one held since the press.
  toolkit::Pointer pointer;
  Screen pressScreen = Screen::build;  // the screen shown when the button went down

  // The code buttons (abcd, the code number under the mouse, is the core's) and the axis
  // letters (their picked value is the pointer's grabbable).
  toolkit::rect abcdSelected = noSelection;
  toolkit::rect axesSelected = noSelection;

  // Single buttons: highlight rect and whether the mouse is on it.
  toolkit::rect changeSelected = noSelection;
  bool changeScreen = false;
  toolkit::rect back0Selected = noSelection;
  bool back0Screen = false;
  toolkit::rect back1Selected = noSelection;
  bool back1Screen = false;
  toolkit::rect exit0Selected = noSelection;
  bool exit0Screen = false;
  toolkit::rect exit1Selected = noSelection;
  bool exit1Screen = false;
  toolkit::rect exit2Selected = noSelection;
  bool exit2Screen = false;
  toolkit::rect scantSelected = noSelection;
  bool scantScreen = false;
  toolkit::rect scanpSelected = noSelection;
  bool scanpScreen = false;
  toolkit::rect editorSelected = noSelection;
  bool editorScreen = false;
  toolkit::rect resetSelected = noSelection;
  bool resetScreen = false;
  toolkit::rect restartSelected = noSelection;
  bool restartScreen = false;
  toolkit::rect traditionalSelected = noSelection;
  bool traditionalScreen = false;
  toolkit::rect save0Selected = noSelection;
  bool save0Screen = false;
  toolkit::rect save1Selected = noSelection;
  bool save1Screen = false;
  toolkit::rect open0Selected = noSelection;
  bool open0Screen = false;
  toolkit::rect open1Selected = noSelection;
  bool open1Screen = false;
  toolkit::rect reverseSelected = noSelection;
  int reverseScreen = 0;  // 1..4: axis w, x, y, z
  toolkit::rect checkerSelected = noSelection;
  bool checkerScreen = false;
};

inline Screen shownScreen(const QuelvarinState& s) {
  if (s.screen != Screen::build) return s.screen;
  return s.completed ? Screen::editor : Screen::build;
}

}  // namespace quelvarin
