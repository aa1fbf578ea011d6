// Quelvarin: the 16^4 magic tesseract. Start-up and the GLUT callbacks, thin wrappers
// around one program state: the input callbacks record, the idle callback runs the
// controller, display draws.
#include <GL/freeglut.h>

#include <cstdlib>
#include <memory>

#include "tesseract/gui/controller.h"
#include "tesseract/gui/input.h"
#include "tesseract/gui/quelvarin_state.h"
#include "tesseract/gui/screens.h"
#include "tesseract/gui/text_log.h"
#include "toolkit/clock.h"
#include "toolkit/gui/gtk_save_dialog.h"
#include "toolkit/save_file.h"

namespace {

// Built once at start-up (catalogue, code tree, every code offered); lives until exit.
std::unique_ptr<quelvarin::QuelvarinState> state;
toolkit::GtkSaveDialog saveDialog;

void reshape(int width, int height) {
  glViewport(0, 0, width, height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, 1024, 0, 640, -1000, 1000);
  glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
}

void display() {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glMatrixMode(GL_PROJECTION);
  quelvarin::drawScreen(*state);
  quelvarin::endFrame();
  glutSwapBuffers();
}

void idle() {
  if (quelvarin::controllerPass(*state, toolkit::getTime()) == quelvarin::PassOutcome::exitProgram)
    std::exit(0);
  glutPostRedisplay();
}

void visibility(int visible) {
  if (visible == GLUT_VISIBLE) glutIdleFunc(idle);
}

void mouse(int /*button*/, int buttonState, int /*x*/, int /*y*/) {
  quelvarin::mouse(*state, buttonState == GLUT_DOWN);
}

void posit(int x, int y) {
  quelvarin::posit(*state, x, y, glutGet(GLUT_WINDOW_WIDTH), glutGet(GLUT_WINDOW_HEIGHT));
}

void keyboard(unsigned char key, int /*x*/, int /*y*/) {
  if (quelvarin::keyboard(key)) std::exit(0);
  glutPostRedisplay();
}

}  // namespace

int main(int argc, char** argv) {
  glutInit(&argc, argv);
  glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGBA | GLUT_DEPTH);
  glutInitWindowPosition(0, 0);
  glutInitWindowSize(1024, 640);
  glutCreateWindow("Quelvarin");
  state = std::make_unique<quelvarin::QuelvarinState>();
  glClearColor(0.225f, 0.35f, 0.45f, 1.0f);
  glEnable(GL_DEPTH_TEST);
  toolkit::setSaveDialog(&saveDialog);
  quelvarin::startTextLog(std::getenv("QUELVARIN_TEXT_LOG"));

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
