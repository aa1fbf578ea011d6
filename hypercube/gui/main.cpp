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
#include "toolkit/gui/gtk_save_dialog.h"
#include "toolkit/save_file.h"

namespace {

sorimath::SorimathState state;
toolkit::GtkSaveDialog saveDialog;

// A running search gets about this much time per idle pass.
constexpr double searchSlice = 0.010;

void reshape(int width, int height) {
  glViewport(0, 0, width, height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, 1024, 0, 640, -1000, 1000);
  glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
}

void display() {
  sorimath::drawScreen(state);
  glutSwapBuffers();
}

void idle() {
  const double now = toolkit::getTime();
  if (sorimath::controllerPass(state, now, sorimath::timeSlice(searchSlice)) ==
      sorimath::PassResult::quit) {
    std::exit(0);
  }
  glutPostRedisplay();
}

void visibility(int visible) {
  if (visible == GLUT_VISIBLE) glutIdleFunc(idle);
}

void mouse(int /*button*/, int buttonState, int /*x*/, int /*y*/) {
  sorimath::mouse(state, buttonState == GLUT_DOWN);
}

void posit(int x, int y) {
  sorimath::posit(state, x, y, glutGet(GLUT_WINDOW_WIDTH), glutGet(GLUT_WINDOW_HEIGHT));
}

void keyboard(unsigned char key, int /*x*/, int /*y*/) {
  if (sorimath::keyboard(state, key)) std::exit(0);
  glutPostRedisplay();
}

}  // namespace

int main(int argc, char** argv) {
  hypercube::generatorInitialize();
  glutInit(&argc, argv);
  glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGBA | GLUT_DEPTH);
  glutInitWindowPosition(0, 0);
  glutInitWindowSize(1024, 640);
  glutCreateWindow("Sorimath");
  glClearColor(0.225f, 0.35f, 0.45f, 1.0f);
  toolkit::setSaveDialog(&saveDialog);

  glutReshapeFunc(reshape);
  glutDisplayFunc(display);
  glutVisibilityFunc(visibility);
  glutKeyboardFunc(keyboard);
  glutMouseFunc(mouse);
  glutMotionFunc(posit);
  glutPassiveMotionFunc(posit);
  glutMainLoop();
  return 0;
}
