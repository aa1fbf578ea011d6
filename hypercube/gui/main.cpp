// Sorimath: the order-32 5-D magic hypercube. Start-up and the GLUT callbacks,
// which only record input; the controller acts in the idle callback and the
// screens draw from the one state object.
#include <GL/freeglut.h>

#include <cstdlib>
#include <string>

#include "hypercube/core/generator.h"
#include "hypercube/gui/command_line_help.h"
#include "hypercube/gui/controller.h"
#include "hypercube/gui/input.h"
#include "hypercube/gui/screen_parts.h"
#include "toolkit/clock.h"
#include "toolkit/gui/canvas_window.h"
#include "toolkit/gui/gtk_save_dialog.h"
#include "toolkit/gui/text_log.h"
#include "toolkit/save_file.h"

namespace {

sorimath::SorimathState state;
toolkit::GtkSaveDialog saveDialog;

// A running search gets about this much time per idle pass.
constexpr double searchSlice = 0.010;

}  // namespace

int main(int argc, char** argv) {
  auto const commandLine = toolkit::readCommandLine(argc, argv, sorimath::about);
  if (commandLine.exitCode) return *commandLine.exitCode;
  hypercube::generatorInitialize();
  toolkit::openCanvasWindow(argc, argv, "Sorimath");
  toolkit::setSaveDialog(&saveDialog);
  toolkit::startTextLogFromEnvironment();

  toolkit::CanvasCallbacks callbacks;
  callbacks.display = [] {
    sorimath::drawScreen(state);
    glutSwapBuffers();
    // Logged once the frame is on screen, so what a test reads, it can also see.
    toolkit::endTextLogFrame({"mouse " + std::to_string(state.mousex) + " " + std::to_string(state.mousey)});
  };
  callbacks.idle = [] {
    double const now = toolkit::getTime();
    if (sorimath::controllerPass(state, now, sorimath::timeSlice(searchSlice)) == sorimath::PassResult::quit)
      std::exit(0);
    glutPostRedisplay();
  };
  callbacks.busy = [] {
    bool const searching = state.doSearch != 0 || state.scand != 0 || state.scane != 0 || state.eSet != 0;
    bool const scanning = state.hyperDone != 0 && (state.scantActive != 0 || state.scanpActive != 0);
    return searching || scanning;
  };
  callbacks.keyboard = [](unsigned char key) { return sorimath::keyboard(state, key); };
  callbacks.mouse = [](bool down) { sorimath::mouse(state, down); };
  callbacks.posit = [](int x, int y, int width, int height) {
    sorimath::posit(state, x, y, width, height);
  };
  toolkit::runCanvasProgram(callbacks);
}
