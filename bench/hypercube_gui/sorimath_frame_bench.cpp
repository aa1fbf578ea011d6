// Frame times of Sorimath's display under the real OpenGL (run under Xvfb; software
// rendering there), one benchmark per screen: the edit screen empty and with the whole
// table typed, and the magic-sum checker of a verified hypercube. See frame_bench.h.
#include <GL/freeglut.h>

#include <functional>
#include <memory>

#include "bench/frame_bench.h"
#include "hypercube/core/generator.h"
#include "hypercube/gui/screen_parts.h"
#include "tests/hypercube_gui/sorimath_driver.h"
#include "toolkit/gui/canvas_window.h"

namespace {

using sorimath::testing::Driver;

// A screen reached by what a person does, drawn as the program's display callback draws it.
framebench::Frame screen(std::function<void(Driver&)> reach) {
  return framebench::reachedScreen<Driver>(reach, [](Driver& d) { sorimath::drawScreen(d.state); });
}

void addScreens() {
  using sorimath::testing::additionType;
  using sorimath::testing::nowhere;
  using sorimath::testing::verifyAt;
  framebench::addScreen("EditScreenEmpty", screen([](Driver& d) { d.pass(); }));
  framebench::addScreen("EditScreenTyped", screen([](Driver& d) {
                          d.typeValidRows(25);
                          d.moveTo(nowhere);
                          d.pass();
                        }));
  framebench::addScreen("Checker", screen([](Driver& d) {
                          d.typeValidRows(25);
                          d.click(verifyAt);
                          d.click(additionType(1));
                          d.moveTo(nowhere);
                          d.pass();
                        }));
}

}  // namespace

int main(int argc, char** argv) {
  hypercube::generatorInitialize();
  toolkit::openCanvasWindow(argc, argv, "sorimath_frame_bench");
  toolkit::canvasProjection(1024, 640);
  addScreens();
  return framebench::run("sorimath", argc, argv);
}
