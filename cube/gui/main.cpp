// dorvanta: the 8x8x8 magic cube. Start-up; the toolkit's shell records the input,
// runs the controller's passes and shows the frames.
#include <string>
#include <vector>

#include "cube/gui/command_line_help.h"
#include "cube/gui/controller.h"
#include "cube/gui/display.h"
#include "cube/gui/dorvanta_state.h"
#include "cube/gui/input.h"
#include "cube/gui/motion.h"
#include "cube/gui/picking.h"
#include "cube/gui/symbols.h"
#include "cube/gui/window.h"
#include "toolkit/clock.h"
#include "toolkit/gui/canvas_window.h"
#include "toolkit/gui/gtk_open_dialog.h"
#include "toolkit/gui/gtk_save_dialog.h"
#include "toolkit/gui/program_shell.h"
#include "toolkit/gui/text_log.h"

namespace {

// Kept at namespace scope so the captureless lambdas handed to program below can reach them.
dorvanta::DorvantaState state;
toolkit::GtkSaveDialog saveDialog;
toolkit::GtkOpenDialog openDialog;
dorvanta::SymbolLists symbols;

// Picking sees the small model cube as the panel draws it.
int pickOnModel(int x, int y, dorvanta::PickGeometry geometry, double size) {
  // singleFaces draws with facePreSelector, facePairs with faceSelector, and any other geometry
  // with edgeSelector.
  void (*draw)() = geometry == dorvanta::PickGeometry::singleFaces ? dorvanta::facePreSelector
                   : geometry == dorvanta::PickGeometry::facePairs ? dorvanta::faceSelector
                                                                   : dorvanta::edgeSelector;
  return dorvanta::pickSymbol(state.view3d.cubeOrientation, x, y, draw, size, toolkit::canvasProjection);
}

}  // namespace

int main(int argc, char** argv) {
  auto const commandLine = toolkit::readCommandLine(argc, argv, dorvanta::about);
  // When readCommandLine yields an exit code, main returns it before any window is opened.
  if (commandLine.exitCode) return *commandLine.exitCode;
  toolkit::openCanvasWindow(argc, argv, "dorvanta");
  dorvanta::setOpenGlState();
  // Runs once before the first frame, after the window and OpenGL state have been set up.
  dorvanta::invertCube(symbols);
  toolkit::startTextLogFromEnvironment();
  // dorvanta FILE: the saved cube is shown as it was saved.
  if (commandLine.file) dorvanta::openCubeFile(state, *commandLine.file);

  // A static local can be used inside the captureless pass lambda without capturing it, and it
  // lives as long as the program.
  static dorvanta::Services const services{{saveDialog, openDialog, toolkit::getTime}, pickOnModel};
  toolkit::Program program;
  program.pointer = &state.pointer;
  program.pass = [](double now) { return dorvanta::controllerPass(state, now, services); };
  program.draw = [](double now) { dorvanta::displayFrame(state, now, symbols); };
  program.busy = [] { return dorvanta::needsFrames(state); };
  program.pointed = [] { dorvanta::pointed(state); };
  program.button = [](bool down) { dorvanta::button(state, down); };
  program.status = [] {
    // The status report is a single line, "moving 1" or "moving 0", from somethingMoves.
    return std::vector<std::string>{std::string("moving ") + (dorvanta::somethingMoves(state) ? "1" : "0")};
  };
  // Once runProgram returns, main falls off its end, which returns 0.
  toolkit::runProgram(program);
}
