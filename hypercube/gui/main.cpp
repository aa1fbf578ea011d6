// Sorimath: the order-32 5-D magic hypercube. Start-up and the GLUT callbacks,
// which only record input; the controller acts in the idle callback and the
// screens draw from the one state object.
#include <GL/freeglut.h>

#include <cstdlib>

#include "hypercube/core/generator.h"
#include "hypercube/gui/controller.h"
#include "hypercube/gui/input.h"
#include "hypercube/gui/screen_parts.h"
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

// A running search gets about this much time per idle pass.
constexpr double searchSlice = 0.010;

}  // namespace

int main(int argc, char** argv) {
  hypercube::generatorInitialize();
  toolkit::openCanvasWindow(argc, argv, "Sorimath");
  toolkit::setSaveDialog(&saveDialog);
  toolkit::setOpenDialog(&openDialog);
  toolkit::startTextLog(std::getenv("SORIMATH_TEXT_LOG"));
  // Sorimath FILE: the saved hypercube is shown as it was saved.
  if (auto file = toolkit::fileArgument(argc, argv)) sorimath::openHypercubeFile(state, *file);

  toolkit::CanvasCallbacks callbacks;
  callbacks.display = [] {
    sorimath::drawScreen(state);
    toolkit::endTextLogFrame();
    glutSwapBuffers();
  };
  callbacks.idle = [] {
    double const now = toolkit::getTime();
    if (sorimath::controllerPass(state, now, sorimath::timeSlice(searchSlice)) == sorimath::PassResult::quit)
      std::exit(0);
    glutPostRedisplay();
  };
  callbacks.keyboard = [](unsigned char key) { return sorimath::keyboard(state, key); };
  callbacks.mouse = [](bool down) { sorimath::mouse(state, down); };
  callbacks.posit = [](int x, int y, int width, int height) {
    sorimath::posit(state, x, y, width, height);
  };
  toolkit::runCanvasProgram(callbacks);
}
