#include "cube/gui/controller.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

#include "cube/core/building.h"
#include "cube/core/file.h"
#include "cube/core/reader.h"
#include "cube/core/stage_resets.h"
#include "cube/core/transformations.h"
#include "cube/gui/control_ids.h"
#include "cube/gui/input.h"
#include "cube/gui/layout.h"
#include "cube/gui/number_reversal.h"
#include "toolkit/open_file.h"
#include "toolkit/save_file.h"

namespace dorvanta {

namespace {

void restartWithMode(DorvantaState& state, BuildMode mode) {
  cube::restartCube(state.numbers, state.view3d, state.control.stage, state.control.bigCube);
  state.control.buildMode = mode;
  // An operation still running on the old cube (a turn, the reversal of the
  // numbers) must not carry over to the new one.
  state.control.freezeSymbol = kNoOperation;
  state.control.cubeRotate = true;
  state.animation.invCount = 0;
}

// The list item under the mouse among those drawn: the fourth entry of each
// list exists only for a finished cube.
int drawnListItemAt(const DorvantaState& state, int first) {
  int const item = menuItemAt(first, first + 3, state.pointer.x, state.pointer.y);
  return item == first + 3 && state.control.stage == Stage::building ? 0 : item;
}

// The menu item under the mouse among those drawn while no list is open:
// "Save" once the cube is finished, "Modify" once it is complete.
int drawnMenuItemAt(const DorvantaState& state) {
  int const item = menuItemAt(1, 4, state.pointer.x, state.pointer.y);
  if (item == 1 && state.control.stage == Stage::building) return 0;
  if (item == 3 && !cubeComplete(state)) return 0;
  if (item == 0 && overMenuItem(openText, state.pointer.x, state.pointer.y)) return kOpenItem;
  return item;
}

// A release with a list open acts on the list item under it, if any, and on nothing else.
bool listRelease(const DorvantaState& state) { return state.pointer.clicked(); }

// "Restart" list: items 5..7 start a new cube, 8 ("Reset") returns to the finished cube.
void restartList(DorvantaState& state) {
  ControllerState& c = state.control;
  toolkit::Pointer const& in = state.pointer;
  c.startelem = drawnListItemAt(state, 5);
  if (listRelease(state)) {
    if (c.startelem >= 5 && c.startelem <= 7) {
      constexpr BuildMode modes[3] = {BuildMode::baseLines, BuildMode::baseLineArray, BuildMode::baseCubes};
      restartWithMode(state, modes[c.startelem - 5]);
    } else if (c.startelem == 8 && c.stage != Stage::building) {
      cube::resetTables(state.numbers);
      cube::resetColorScheme(state.view3d);
    }
  }
  if (in.released || !over(restartListArea, in.x, in.y)) c.startups = 0;
}

// "Modify" list: the finished-cube screens and the numbering.
void modifyList(DorvantaState& state) {
  ControllerState& c = state.control;
  toolkit::Pointer const& in = state.pointer;
  c.startelem = drawnListItemAt(state, 9);
  if (listRelease(state)) {
    if (c.startelem == 9) {
      if (c.stage == Stage::magicConstant) {
        c.bigCube = !c.bigCube;
      } else {
        if (c.stage == Stage::building) cube::finishCube(state.numbers);
        c.xCheckSquare = c.xCheckPos;
        c.yCheckSquare = c.yCheckPos;
        c.zCheckSquare = c.zCheckPos;
        c.stage = Stage::magicConstant;
      }
    } else if (c.startelem == 10 || c.startelem == 11) {
      cube::gotoTransformation(state.numbers, c.stage,
                               c.startelem == 10 ? Stage::transformations : Stage::baseLineEditor);
      c.xCheckSquare = state.numbers.xposition;
      c.yCheckSquare = state.numbers.yposition;
      c.zCheckSquare = state.numbers.zposition;
    } else if (c.startelem == 12) {
      state.numbers.bitCode = (state.numbers.bitCode + 1) % 2;
    }
  }
  if (in.released || !over(modifyListArea, in.x, in.y)) c.startups = 0;
}

void saveCube(DorvantaState& state, const Services& services) {
  cube::CubeState const& numbers = state.numbers;
  if (toolkit::saveFile(services.saveDialog, {"Dorvanta", "Save Cube", "cubedrop.txt"},
                        [&numbers](std::ofstream& out) { cube::writeCubeToFile(out, numbers); }) ==
      toolkit::SaveOutcome::failed) {
    state.control.messageHeading = "The file could not be saved";
    state.control.message = toolkit::notSavedNotice();
  }
}

// The cube of a file, shown as finished on the Base Line Editor, where its zero
// position and numbering are shown; whatever ran on the old cube stops.
void showOpenedCube(DorvantaState& state, const cube::CubeFile& file) {
  restartWithMode(state, BuildMode::baseLines);
  cube::applyCubeFile(state.numbers, file);
  ControllerState& c = state.control;
  c.stage = Stage::baseLineEditor;
  c.startups = 0;
  c.xCheckSquare = state.numbers.xposition;
  c.yCheckSquare = state.numbers.yposition;
  c.zCheckSquare = state.numbers.zposition;
}

toolkit::FileReader cubeReader(DorvantaState& state) {
  return [&state](std::string_view text) {
    std::string error;
    const std::optional<cube::CubeFile> file = cube::readCubeFile(text, error);
    if (file) showOpenedCube(state, *file);
    return error;
  };
}

void takeOpenResult(DorvantaState& state, const toolkit::OpenResult& result) {
  if (result.outcome == toolkit::OpenOutcome::failed) {
    state.control.messageHeading = "The file could not be opened";
    state.control.message = result.message;
  }
}

}  // namespace

void openCubeFile(DorvantaState& state, const std::string& path) {
  takeOpenResult(state, toolkit::openPath(path, cubeReader(state)));
}

bool cubeComplete(const DorvantaState& state) {
  return state.numbers.bcubenum > 8 || state.numbers.questionMarks == 0 ||
         state.control.stage != Stage::building;
}

bool squaresShown(const DorvantaState& state) { return !state.control.bigCube && !state.control.transform; }

bool slidersShown(const DorvantaState& state) {
  return state.control.stage != Stage::building && state.control.bigCube && !state.control.transform;
}

void claimPress(DorvantaState& state, int control) {
  if (state.pointer.pressed && state.control.pressedOn == controls::kUnclaimed)
    state.control.pressedOn = control;
}

bool releasedOn(const DorvantaState& state, int control) {
  return state.pointer.clicked() && state.control.pressedOn == control;
}

toolkit::PassOutcome menuPass(DorvantaState& state, const Services& services) {
  ControllerState& c = state.control;
  toolkit::Pointer const& in = state.pointer;
  // The menu items lie under an open list and are not drawn then.
  bool const listOpen = c.startups != 0;
  c.menuelem = listOpen ? 0 : drawnMenuItemAt(state);
  if (c.menuelem != 0) claimPress(state, controls::menuItem(c.menuelem));
  // A press opens a list, the release acts on the list item under the mouse.
  if (in.pressed && c.menuelem == 2) c.startups = 1;
  if (in.pressed && c.menuelem == 3) c.startups = 2;
  if (c.startups == 0) c.startelem = 0;
  if (c.startups == 1) restartList(state);
  if (c.startups == 2) modifyList(state);

  if (c.menuelem == 1 && releasedOn(state, controls::menuItem(1))) saveCube(state, services);
  if (c.menuelem == kOpenItem && releasedOn(state, controls::menuItem(kOpenItem)))
    takeOpenResult(state,
                   toolkit::openFile(services.openDialog, {"Dorvanta", "Open Cube"}, cubeReader(state)));
  bool const quit = c.menuelem == 4 && releasedOn(state, controls::menuItem(4));
  return quit ? toolkit::PassOutcome::quit : toolkit::PassOutcome::carryOn;
}

toolkit::PassOutcome controllerPass(DorvantaState& state, double now, const Services& services) {
  ControllerState& c = state.control;
  toolkit::Pointer& in = state.pointer;
  c.handle = 0;
  c.reverse = 0;
  c.elem = 0;
  c.translate = 0;
  takeTypedDigits(state);
  // A message about a file that did not open takes the next click, and only closes.
  if (!c.message.empty()) {
    in.pressed = false;
    if (in.released) c.message.clear();
    in.released = false;
  }
  if (in.pressed) c.pressedOn = controls::kUnclaimed;

  toolkit::PassOutcome const outcome = menuPass(state, services);
  if (c.stage == Stage::building) {
    buildScreenPass(state);
  } else {
    finishedScreenPass(state, now, services);
  }

  // Only the Transformations panel animates a reversal: leaving it finishes the reversal.
  if (c.freezeSymbol == cube::kReverseNumbers && c.stage != Stage::transformations)
    finishReversal(state, now);

  // The one-shot events are cleared at the end of every pass, so a click is acted on once.
  if (in.released) c.pressedOn = controls::kUnclaimed;
  toolkit::endPass(in);
  if (c.freezeSymbol == cube::kCenterPoint) {
    // "Center Point" needs no aiming: it is carried out in the pass that chose it.
    cube::transformations(state.numbers, state.view3d, c.freezeSymbol, c.cubShift);
    c.cubeRotate = true;
    c.freezeSymbol = kNoOperation;
    // The numbers shown during a later "Reverse Numbers" preview start from the new cube.
    std::copy(std::begin(state.numbers.cubArray), std::end(state.numbers.cubArray),
              state.numbers.numberArray);
  }
  // What a press takes hold of, as the screen is now (the mouse may not move before it).
  in.grabbable = grabbableAt(state);
  return outcome;
}

}  // namespace dorvanta
