// Sorimath: the order-32 5-D magic hypercube. Start-up and the GLUT callbacks,
// which only record input; the controller acts in the idle callback and the
// screens draw from the one state object.
#include <GL/freeglut.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "hypercube/core/generator.h"
#include "hypercube/gui/command_line_help.h"
#include "hypercube/gui/controller.h"
#include "hypercube/gui/input.h"
#include "hypercube/gui/screen_parts.h"
#include "hypercube/gui/searches.h"
#include "toolkit/clock.h"
#include "toolkit/gui/canvas_window.h"
#include "toolkit/gui/gtk_open_dialog.h"
#include "toolkit/gui/gtk_save_dialog.h"
#include "toolkit/gui/text_log.h"
#include "toolkit/open_file.h"
#include "toolkit/save_file.h"

namespace {

sorimath::SorimathState state;
toolkit::GtkSaveDialog saveDialog;
toolkit::GtkOpenDialog openDialog;

// While a search runs on its thread, the window is redrawn at most this often,
// so that the drawing leaves the search the rest of the machine.
constexpr double framePeriodWhileSearching = 1.0 / 60;

// Stops the search thread before the program ends.
[[noreturn]] void quit() {
  sorimath::stopSearches(state);
  std::exit(0);
}

}  // namespace

int main(int argc, char** argv) {
  auto const commandLine = toolkit::readCommandLine(argc, argv, sorimath::about);
  if (commandLine.exitCode) return *commandLine.exitCode;
  hypercube::generatorInitialize();
  toolkit::openCanvasWindow(argc, argv, "Sorimath");
  toolkit::setSaveDialog(&saveDialog);
  toolkit::startTextLogFromEnvironment();
  toolkit::setOpenDialog(&openDialog);
  // Sorimath FILE: the saved hypercube is shown as it was saved.
  if (commandLine.file) sorimath::openHypercubeFile(state, *commandLine.file);

  toolkit::CanvasCallbacks callbacks;
  callbacks.display = [] {
    sorimath::drawScreen(state);
    glutSwapBuffers();
    // Logged once the frame is on screen, so what a test reads, it can also see.
    toolkit::endTextLogFrame({"mouse " + std::to_string(state.mousex) + " " + std::to_string(state.mousey)});
  };
  callbacks.idle = [] {
    double const now = toolkit::getTime();
    if (sorimath::controllerPass(state, now) == sorimath::PassResult::quit) quit();
    glutPostRedisplay();
    if (sorimath::searchRuns(state)) {
      const double rest = framePeriodWhileSearching - (toolkit::getTime() - now);
      if (rest > 0) std::this_thread::sleep_for(std::chrono::duration<double>(rest));
    }
  };
  callbacks.keyboard = [](unsigned char key) {
    if (sorimath::keyboard(state, key)) quit();  // Escape
    return false;
  };
  callbacks.busy = [] {
    bool const scanning = state.hyperDone != 0 && (state.scantActive != 0 || state.scanpActive != 0);
    return sorimath::searchRuns(state) || scanning;
  };
  callbacks.mouse = [](bool down) { sorimath::mouse(state, down); };
  callbacks.posit = [](int x, int y, int width, int height) {
    sorimath::posit(state, x, y, width, height);
  };
  toolkit::runCanvasProgram(callbacks);
}
