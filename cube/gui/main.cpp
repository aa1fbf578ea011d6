// dorvanta: the 8x8x8 magic cube. Start-up and the GLUT callbacks; the callbacks
// only record input, the controller acts in the idle callback.
#include <GL/freeglut.h>

#include <cstdlib>
#include <string>

#include "cube/gui/command_line_help.h"
#include "cube/gui/controller.h"
#include "cube/gui/display.h"
#include "cube/gui/dorvanta_state.h"
#include "cube/gui/motion.h"
#include "cube/gui/picking.h"
#include "cube/gui/symbols.h"
#include "cube/gui/window.h"
#include "toolkit/clock.h"
#include "toolkit/gui/canvas_window.h"
#include "toolkit/gui/gtk_open_dialog.h"
#include "toolkit/gui/gtk_save_dialog.h"
#include "toolkit/gui/text_log.h"
#include "toolkit/open_file.h"
#include "toolkit/save_file.h"

namespace {

dorvanta::DorvantaState state;
toolkit::GtkSaveDialog saveDialog;
toolkit::GtkOpenDialog openDialog;
dorvanta::SymbolLists symbols;

// Picking sees the small model cube as the panel draws it.
int pickOnModel(int x, int y, dorvanta::PickGeometry geometry, double size) {
  void (*draw)() = geometry == dorvanta::PickGeometry::singleFaces ? dorvanta::facePreSelector
                   : geometry == dorvanta::PickGeometry::facePairs ? dorvanta::faceSelector
                                                                   : dorvanta::edgeSelector;
  return dorvanta::pickSymbol(state.view3d.cubeOrientation, x, y, draw, size,
                              toolkit::canvasProjection);
}

const dorvanta::ControllerServices services{pickOnModel, [] { std::exit(0); }};

}  // namespace

int main(int argc, char** argv) {
  auto const commandLine = toolkit::readCommandLine(argc, argv, dorvanta::about);
  if (commandLine.exitCode) return *commandLine.exitCode;
  toolkit::openCanvasWindow(argc, argv, "dorvanta");
  dorvanta::setOpenGlState();
  dorvanta::invertCube(symbols);
  toolkit::setSaveDialog(&saveDialog);
  toolkit::startTextLogFromEnvironment();
  toolkit::setOpenDialog(&openDialog);
  // dorvanta FILE: the saved cube is shown as it was saved.
  if (commandLine.file) dorvanta::openCubeFile(state, *commandLine.file);

  toolkit::CanvasCallbacks callbacks;
  callbacks.display = [] {
    dorvanta::displayFrame(state, toolkit::getTime(), symbols);
    glutSwapBuffers();
    // Logged once the frame is on screen, so what a test reads, it can also see.
    toolkit::endTextLogFrame({"mouse " + std::to_string(state.input.mousex) + " " + std::to_string(state.input.mousey),
                              std::string("moving ") + (dorvanta::somethingMoves(state) ? "1" : "0")});
  };
  callbacks.idle = [] {
    dorvanta::controllerPass(state, toolkit::getTime(), services);
    glutPostRedisplay();
  };
  callbacks.busy = [] { return dorvanta::needsFrames(state); };
  callbacks.keyboard = [](unsigned char key) { return dorvanta::keyboard(state.input, key); };
  callbacks.mouse = [](bool down) { dorvanta::mouse(state.input, down); };
  callbacks.posit = [](int x, int y, int width, int height) {
    dorvanta::posit(state.input, x, y, width, height);
  };
  toolkit::runCanvasProgram(callbacks);
}
