#include "toolkit/gui/program_shell.h"

#include <GL/freeglut.h>

#include <cstdlib>

#include "toolkit/clock.h"
#include "toolkit/gui/canvas_window.h"
#include "toolkit/gui/queued_input.h"
#include "toolkit/gui/text_log.h"

namespace toolkit {

namespace {

Program shown;
long releases = 0;
long releasesAtPass = 0;

[[noreturn]] void endProgram() {
  if (shown.atExit) shown.atExit();
  std::exit(0);
}

void display() {
  shown.draw(getTime());
  glutSwapBuffers();
  // Logged once the frame is on screen, so what a test reads, it can also see.
  std::vector<std::string> status{"mouse " + std::to_string(shown.pointer->x) + " " +
                                  std::to_string(shown.pointer->y)};
  if (shown.status)
    for (std::string& line : shown.status()) status.push_back(std::move(line));
  endTextLogFrame(status);
}

// One controller pass; when nothing moves by itself afterwards, the passes stop until
// input wakes them (the pass has already asked for the frame that shows its result).
void idle() {
  releasesAtPass = releases;
  if (shown.pass(getTime()) == PassOutcome::quit) endProgram();
  glutPostRedisplay();
  if (shown.busy && !shown.busy()) glutIdleFunc(nullptr);
}

void wake() { glutIdleFunc(idle); }

void visibility(int state) {
  if (state == GLUT_VISIBLE) wake();
}

void keyboard(unsigned char key, int, int) {
  if (keysHeldFromDialog()) return;  // a repeat of the key that closed a dialog
  if (key == 27) endProgram();
  type(*shown.pointer, key);
  glutPostRedisplay();
  wake();
}

void mouse(int, int state, int, int) {
  bool const down = state == GLUT_DOWN;
  if (!down) ++releases;
  if (shown.button) shown.button(down);
  if (down)
    press(*shown.pointer);
  else
    release(*shown.pointer);
  wake();
}

void motion(int x, int y) {
  moveTo(*shown.pointer, x, y, glutGet(GLUT_WINDOW_WIDTH), glutGet(GLUT_WINDOW_HEIGHT));
  if (shown.pointed) shown.pointed();
  wake();
}

}  // namespace

long releasesBeforeLastPass() { return releasesAtPass; }

void runProgram(Program const& program) {
  shown = program;
  glutReshapeFunc(canvasProjection);
  glutDisplayFunc(display);
  glutVisibilityFunc(visibility);
  glutKeyboardFunc(keyboard);
  glutMouseFunc(mouse);
  glutMotionFunc(motion);
  glutPassiveMotionFunc(motion);
  glutMainLoop();
  std::exit(0);
}

}  // namespace toolkit
