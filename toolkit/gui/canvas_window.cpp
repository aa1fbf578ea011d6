/*
 * Opens the single GLUT window and sets up a projection that maps a fixed 1024 x 640 canvas onto
 * whatever viewport size is given. ensureCanvasWindow calls glutInit only when GLUT reports it
 * uninitialised, so screen tests may call it as often as they like.
 */
#include "toolkit/gui/canvas_window.h"

#include <GL/freeglut.h>

namespace toolkit {

void openCanvasWindow(int& argc, char** argv, char const* title) {
  glutInit(&argc, argv);
  glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGBA | GLUT_DEPTH);
  // Without a window manager freeglut's default position hangs the window off screen.
  glutInitWindowPosition(0, 0);
  glutInitWindowSize(1024, 640);
  glutCreateWindow(title);
  glClearColor(0.225f, 0.35f, 0.45f, 1.0f);
}

void ensureCanvasWindow(char const* title) {
  // A value of 0 means glutInit has not run in this process yet.
  if (glutGet(GLUT_INIT_STATE) == 0) {
    int argc = 1;
    char name[] = "screen_test";
    char* argv[] = {name, nullptr};
    openCanvasWindow(argc, argv, title);
  }
  canvasProjection(1024, 640);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

void canvasProjection(int width, int height) {
  glViewport(0, 0, width, height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // The canvas bounds are fixed whatever width and height are, so a resized window stretches the
  // canvas instead of showing more of it.
  glOrtho(0, 1024, 0, 640, -1000, 1000);
  glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
}

}  // namespace toolkit
