#pragma once

#include <string>

#include "cube/core/cube_state.h"
#include "cube/core/stage_resets.h"
#include "cube/core/transform_state.h"
#include "cube/core/transformations.h"
#include "cube/gui/code_labels.h"
#include "toolkit/pointer.h"

namespace dorvanta {

using cube::Stage;

// freezeSymbol while no operation is chosen or running.
constexpr int kNoOperation = 0;

// An inversion is running: "Center Point", or an operation aimed at the symbol
// (cube::kFacePairZ and up) that freezeSymbol names while it runs.
constexpr bool inversionRunning(int freezeSymbol) { return freezeSymbol >= cube::kCenterPoint; }

// How the cube is built: base line by base line, in the table of all 27, or base cube by base cube.
enum class BuildMode { baseLines, baseLineArray, baseCubes };

// What the controller keeps between passes: the screen shown, what lies under
// the mouse and the choices of the finished-cube screens.
struct ControllerState {
  Stage stage = Stage::building;
  BuildMode buildMode = BuildMode::baseLines;
  int startups = 0;      // open pop-up list: 0 none, 1 "Restart", 2 "Modify"
  int menuelem = 0;      // menu item 1..4, or kOpenItem, under the mouse
  int startelem = 0;     // list item 5..12 under the mouse
  int elem = 1;          // choice under the mouse on a build screen
  bool popups = false;   // an option list of Base Line Array mode is open
  bool popDrag = false;  // a column or row is being dragged (set by the display)
  int handle = 0;        // column or row under the mouse (grabs::column, grabs::row), 0 for none
  int reverse = 0;       // Reverse button under the mouse, 1..3
  int translate = 0;     // zero-position field under the mouse, 1..3
  int pressedOn = -1;    // the control the last press landed on (control_ids.h)
  int translator = 0;    // the last digit 1..8 typed, until a pass of the Base Line Editor uses it

  bool bigCube = false;    // the 3-D view is shown
  bool trackCube = false;  // the 3-D cube is being turned with the mouse
  // The operation chosen or running (cube::TransformOperation), or the symbol it was
  // aimed at while it runs.
  int freezeSymbol = kNoOperation;

  // A file that could not be opened or saved, and why: shown until the next click.
  std::string messageHeading;
  std::string message;

  // Finished-cube screens.
  int xpos = 0, ypos = 0, zpos = 0;                          // cell under the mouse (Transformations)
  int xCheckSquare = 0, yCheckSquare = 0, zCheckSquare = 0;  // slider values / anchored cell
  int xCheckPos = 0, yCheckPos = 0, zCheckPos = 0;           // check position on Magic Constant
  int cubShift = 0;                                          // item under the mouse on Transformations
  bool cubeRotate = true;                                    // no operation is chosen or running
  int preSelection = 0;                                      // face 0..5 under the mouse while aiming
  bool transform = false;                                    // a view change is running
  double starttimer = 0;

  // Magic Constant.
  int checkType = 0, orientationType = 0;
  bool scant = false, scanp = false;     // scan buttons under the mouse
  int scantActive = 0, scanpActive = 0;  // 0 off, 1 timed, 2 every pass
  double typeTimer = 0, positionTimer = 0;
};

// What only the display advances: the animations and the reversal of the numbers.
struct ViewState {
  double priorTime = 0;
  cube::vector angularVelocityVector{0, 0, 0};
  int priorMousex = 0, priorMousey = 0;
  double lastMoveTime = 0;  // last frame in which the mouse moved while turning the cube
  bool backtosquares = false;
  int invCount = 0;
  double inverseTimer = 0;
};

// Everything the cube program keeps for its whole run.
struct DorvantaState {
  cube::CubeState numbers;
  cube::TransformState view3d;  // face colours, frame, rotation and orientation of the model
  toolkit::Pointer pointer;     // the recorded input
  ControllerState control;
  ViewState animation;
  FullCodeArray fullCodeArray{};

  DorvantaState() { fillFullCodeArray(fullCodeArray); }
};

}  // namespace dorvanta
