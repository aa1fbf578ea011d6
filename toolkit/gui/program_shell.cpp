#include "toolkit/gui/program_shell.h"

#include <GL/freeglut.h>

#include <cstdlib>

#include "toolkit/clock.h"
#include "toolkit/gui/canvas_window.h"
#include "toolkit/gui/text_log.h"

namespace toolkit {

namespace {

Program shown;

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

void idle() {
  if (shown.pass(getTime()) == PassOutcome::quit) endProgram();
  glutPostRedisplay();
}

bool busy() { return !shown.busy || shown.busy(); }

bool keyboard(unsigned char key) {
  if (key == 27) endProgram();
  type(*shown.pointer, key);
  return false;
}

void mouse(bool down) {
  if (shown.button) shown.button(down);
  if (down)
    press(*shown.pointer);
  else
    release(*shown.pointer);
}

void posit(int x, int y, int windowWidth, int windowHeight) {
  moveTo(*shown.pointer, x, y, windowWidth, windowHeight);
  if (shown.pointed) shown.pointed();
}

}  // namespace

void runProgram(Program const& program) {
  shown = program;
  CanvasCallbacks callbacks{};
  callbacks.display = display;
  callbacks.idle = idle;
  callbacks.keyboard = keyboard;
  callbacks.mouse = mouse;
  callbacks.posit = posit;
  callbacks.busy = busy;
  runCanvasProgram(callbacks);
}

}  // namespace toolkit
