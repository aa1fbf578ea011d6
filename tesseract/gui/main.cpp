// Quelvarin: the 16^4 magic tesseract. Start-up and the GLUT callbacks, thin wrappers
// around one program state: the input callbacks record, the idle callback runs the
// controller, display draws.
#include <GL/freeglut.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "tesseract/gui/command_line_help.h"
#include "tesseract/gui/controller.h"
#include "tesseract/gui/input.h"
#include "tesseract/gui/quelvarin_state.h"
#include "tesseract/gui/screens.h"
#include "toolkit/clock.h"
#include "toolkit/gui/canvas_window.h"
#include "toolkit/gui/gtk_open_dialog.h"
#include "toolkit/gui/gtk_save_dialog.h"
#include "toolkit/gui/text_log.h"
#include "toolkit/open_file.h"
#include "toolkit/save_file.h"

namespace {

// Built once at start-up (catalogue, code tree, every code offered); lives until exit.
std::unique_ptr<quelvarin::QuelvarinState> state;
toolkit::GtkSaveDialog saveDialog;
toolkit::GtkOpenDialog openDialog;

}  // namespace

int main(int argc, char** argv) {
  auto const commandLine = toolkit::readCommandLine(argc, argv, quelvarin::about);
  if (commandLine.exitCode) return *commandLine.exitCode;
  toolkit::openCanvasWindow(argc, argv, "Quelvarin");
  state = std::make_unique<quelvarin::QuelvarinState>();
  glEnable(GL_DEPTH_TEST);
  toolkit::setSaveDialog(&saveDialog);
  toolkit::startTextLogFromEnvironment();
  toolkit::setOpenDialog(&openDialog);
  // Quelvarin FILE: the saved tesseract is shown as it was saved.
  if (commandLine.file) quelvarin::openTesseractFile(*state, *commandLine.file);

  toolkit::CanvasCallbacks callbacks;
  callbacks.display = [] {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    quelvarin::drawScreen(*state);
    glutSwapBuffers();
    // Logged once the frame is on screen, so what a test reads, it can also see.
    toolkit::endTextLogFrame({"mouse " + std::to_string(state->mousex) + " " + std::to_string(state->mousey)});
  };
  callbacks.idle = [] {
    if (quelvarin::controllerPass(*state, toolkit::getTime()) == quelvarin::PassOutcome::exitProgram)
      std::exit(0);
    glutPostRedisplay();
  };
  callbacks.busy = [] { return state->buildCube == 2 && (state->scantActive != 0 || state->scanpActive != 0); };
  callbacks.keyboard = quelvarin::keyboard;
  callbacks.mouse = [](bool down) { quelvarin::mouse(*state, down); };
  callbacks.posit = [](int x, int y, int width, int height) {
    quelvarin::posit(*state, x, y, width, height);
  };
  toolkit::runCanvasProgram(callbacks);
}
