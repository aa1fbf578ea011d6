// Quelvarin: the 16^4 magic tesseract. Start-up, then the toolkit's program shell runs one
// program state: the hover tests after each motion, a controller pass when idle, a frame.
#include <GL/freeglut.h>

#include <memory>

#include "tesseract/gui/command_line_help.h"
#include "tesseract/gui/controller.h"
#include "tesseract/gui/input.h"
#include "tesseract/gui/quelvarin_state.h"
#include "tesseract/gui/screens.h"
#include "toolkit/gui/canvas_window.h"
#include "toolkit/gui/gtk_open_dialog.h"
#include "toolkit/gui/gtk_save_dialog.h"
#include "toolkit/gui/program_shell.h"
#include "toolkit/gui/text_log.h"
#include "toolkit/services.h"

namespace {

// Built once at start-up (catalogue, code tree, every code offered); lives until exit.
std::unique_ptr<quelvarin::QuelvarinState> state;
toolkit::GtkSaveDialog saveDialog;
toolkit::GtkOpenDialog openDialog;
toolkit::Services const services{saveDialog, openDialog};

}  // namespace

int main(int argc, char** argv) {
  auto const commandLine = toolkit::readCommandLine(argc, argv, quelvarin::about);
  if (commandLine.exitCode) return *commandLine.exitCode;
  toolkit::openCanvasWindow(argc, argv, "Quelvarin");
  state = std::make_unique<quelvarin::QuelvarinState>();
  glEnable(GL_DEPTH_TEST);
  toolkit::startTextLogFromEnvironment();
  // Quelvarin FILE: the saved tesseract is shown as it was saved.
  if (commandLine.file) quelvarin::openTesseractFile(*state, *commandLine.file);

  toolkit::Program program;
  program.pointer = &state->pointer;
  program.pass = [](double now) { return quelvarin::controllerPass(*state, now, services); };
  program.draw = [](double) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    quelvarin::drawScreen(*state);
  };
  program.busy = [] {
    return quelvarin::shownScreen(*state) == quelvarin::Screen::checker &&
           (state->scantActive != 0 || state->scanpActive != 0);
  };
  program.pointed = [] { quelvarin::pointed(*state); };
  program.button = [](bool down) { quelvarin::button(*state, down); };
  toolkit::runProgram(program);
}
