// dorvanta: the 8x8x8 magic cube. Start-up and the GLUT callbacks; the callbacks
// only record input, the controller acts in the idle callback.
#include <GL/freeglut.h>

#include <cstdlib>

#include "cube/gui/controller.h"
#include "cube/gui/display.h"
#include "cube/gui/dorvanta_state.h"
#include "cube/gui/picking.h"
#include "cube/gui/symbols.h"
#include "cube/gui/window.h"
#include "toolkit/clock.h"
#include "toolkit/gui/gtk_save_dialog.h"
#include "toolkit/save_file.h"

namespace {

dorvanta::DorvantaState state;
toolkit::GtkSaveDialog saveDialog;
dorvanta::SymbolLists symbols;

// Picking sees the small model cube as the panel draws it.
int pickOnModel(int x, int y, dorvanta::PickGeometry geometry, double size) {
  void (*draw)() = geometry == dorvanta::PickGeometry::singleFaces ? dorvanta::facePreSelector
                   : geometry == dorvanta::PickGeometry::facePairs ? dorvanta::faceSelector
                                                                   : dorvanta::edgeSelector;
  return dorvanta::pickSymbol(state.view3d.cubeOrientation, x, y, draw, size,
                              dorvanta::canvasProjection);
}

const dorvanta::ControllerServices services{pickOnModel, [] { std::exit(0); }};

void display() {
  dorvanta::displayFrame(state, toolkit::getTime(), symbols);
  glutSwapBuffers();
}

void idle() {
  dorvanta::controllerPass(state, toolkit::getTime(), services);
  glutPostRedisplay();
}

void visibility(int visible) {
  if (visible == GLUT_VISIBLE) glutIdleFunc(idle);
}

void mouse(int /*button*/, int buttonState, int /*x*/, int /*y*/) {
  dorvanta::mouse(state.input, buttonState == GLUT_DOWN);
}

void posit(int x, int y) {
  dorvanta::posit(state.input, x, y, glutGet(GLUT_WINDOW_WIDTH), glutGet(GLUT_WINDOW_HEIGHT));
}

void keyboard(unsigned char key, int /*x*/, int /*y*/) {
  if (dorvanta::keyboard(state.input, key)) std::exit(0);
  glutPostRedisplay();
}

}  // namespace

int main(int argc, char** argv) {
  dorvanta::openCanvasWindow(argc, argv, "dorvanta");
  dorvanta::invertCube(symbols);
  toolkit::setSaveDialog(&saveDialog);

  glutReshapeFunc(dorvanta::canvasProjection);
  glutDisplayFunc(display);
  glutVisibilityFunc(visibility);
  glutKeyboardFunc(keyboard);
  glutMouseFunc(mouse);
  glutMotionFunc(posit);
  glutPassiveMotionFunc(posit);
  glutMainLoop();
  return 0;
}
