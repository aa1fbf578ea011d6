// Frame times of Quelvarin's display under the real OpenGL (run under Xvfb; software
// rendering there), one benchmark per screen: the build screen at the start and half
// way with a code's tooltip, the base line editor, the plane view and the checker of a
// completed tesseract. See frame_bench.h.
#include <GL/freeglut.h>

#include <functional>
#include <memory>

#include "bench/frame_bench.h"
#include "tesseract/gui/screens.h"
#include "tests/tesseract_gui/quelvarin_driver.h"
#include "toolkit/gui/canvas_window.h"

namespace {

using quelvarin::testing::Driver;

// A screen reached by what a person does, drawn as the program's display callback draws it.
framebench::Frame screen(std::function<void(Driver&)> reach) {
  return framebench::reachedScreen<Driver>(reach, [](Driver& d) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    quelvarin::drawScreen(d.s());
  });
}

void completed(Driver& d) { d.chooseFirstOffered(64); }

void addScreens() {
  framebench::addScreen("BuildScreenStart", screen([](Driver& d) { d.pass(); }));
  framebench::addScreen("BuildScreenHalfWay", screen([](Driver& d) {
                          d.chooseFirstOffered(30);
                          int x, y;
                          Driver::codeButton(d.firstOffered(), x, y);
                          d.moveTo(x, y);  // its tooltip
                          d.pass();
                        }));
  framebench::addScreen("BaseLineEditor", screen([](Driver& d) {
                          completed(d);
                          d.pass();
                        }));
  framebench::addScreen("PlaneView", screen([](Driver& d) {
                          completed(d);
                          d.s().screen = quelvarin::Screen::planeView;
                          d.moveTo(605 + 2 * 24 + 10, 500 - 4 * 24 - 10);  // a plane's tooltip
                          d.pass();
                        }));
  framebench::addScreen("Checker", screen([](Driver& d) {
                          completed(d);
                          d.click(925, 94);  // MAGIC CONSTANT
                        }));
}

}  // namespace

int main(int argc, char** argv) {
  toolkit::openCanvasWindow(argc, argv, "quelvarin_frame_bench");
  glEnable(GL_DEPTH_TEST);
  toolkit::canvasProjection(1024, 640);
  addScreens();
  return framebench::run("quelvarin", argc, argv);
}
