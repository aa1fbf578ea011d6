// Frame times of dorvanta's display under the real OpenGL (run under Xvfb;
// software rendering there), one benchmark per screen: the three build screens,
// the three finished-cube panels over the squares view and over the 3-D view with
// its 512 depth-cued numbers, and the 1.5-second view change. See frame_bench.h.
#include <GL/freeglut.h>

#include <functional>
#include <memory>

#include "bench/frame_bench.h"
#include "cube/gui/display.h"
#include "cube/gui/window.h"
#include "tests/cube_gui/controller_driver.h"
#include "toolkit/gui/canvas_window.h"

namespace {

using cubegui_test::Driver;

dorvanta::SymbolLists symbols;

// A screen reached by what a person does (`reach`, once, on first use); `eachFrame`
// sets what changes before every frame.
framebench::Frame screen(std::function<void(Driver&)> reach,
                         std::function<void(dorvanta::DorvantaState&, double)> eachFrame = {}) {
  struct Held {
    std::unique_ptr<Driver> driver;
  };
  auto held = std::make_shared<Held>();
  return [held, reach, eachFrame](double now) {
    if (!held->driver) {
      held->driver = std::make_unique<Driver>();
      reach(*held->driver);
    }
    dorvanta::DorvantaState& state = held->driver->state;
    if (eachFrame) eachFrame(state, now);
    dorvanta::displayFrame(state, now, symbols);
  };
}

// The example cube: its nine base cubes picked on the Base Cubes screen.
void finishCube(Driver& d) {
  d.chooseFromList(2, 7);
  for (int i : {0, 3, 5, 8, 16, 24, 32, 35, 64}) d.click(cubegui_test::conformation(i));
}

void magicConstant(Driver& d) {
  finishCube(d);
  d.chooseFromList(3, 9);
  d.moveTo(600, 100);
}

void magicConstantThreeD(Driver& d) {
  magicConstant(d);
  d.chooseFromList(3, 9);  // "Big Cube"
}

void addScreens() {
  using dorvanta::DorvantaState;
  framebench::addScreen("StartScreen", screen([](Driver& d) { d.pass(); }));
  framebench::addScreen("BaseLineArray", screen([](Driver& d) {
                          d.chooseFromList(2, 6);
                          d.click(cubegui_test::arraySlot(0));
                          d.click(cubegui_test::arrayOption(0, 0));
                          d.click(cubegui_test::arraySlot(1));  // its option list open
                        }));
  framebench::addScreen("BaseCubes", screen([](Driver& d) {
                          d.chooseFromList(2, 7);
                          for (int i : {0, 3, 5, 8, 16}) d.click(cubegui_test::conformation(i));
                        }));
  framebench::addScreen("SquaresView", screen(magicConstant));
  // A slow spin, as after a drag: the numbers move every frame.
  framebench::addScreen("ThreeDView", screen(magicConstantThreeD, [](DorvantaState& s, double) {
                          s.animation.angularVelocityVector = {0.3f, 0.5f, 0};
                        }));
  // Kept half-way through: the numbers glide between squares and cube.
  framebench::addScreen("ViewChange", screen(magicConstantThreeD, [](DorvantaState& s, double now) {
                          s.control.transform = true;
                          s.animation.backtosquares = true;
                          s.control.starttimer = now - 0.75;
                        }));
  framebench::addScreen("TransformationsSquares", screen([](Driver& d) {
                          magicConstant(d);
                          d.chooseFromList(3, 10);
                        }));
  framebench::addScreen("TransformationsThreeD", screen([](Driver& d) {
                          magicConstantThreeD(d);
                          d.chooseFromList(3, 10);
                        }));
  framebench::addScreen("BaseLineEditorSquares", screen([](Driver& d) {
                          magicConstant(d);
                          d.chooseFromList(3, 11);
                          d.moveTo(640, 560);  // the y position field
                        }));
  framebench::addScreen("BaseLineEditorThreeD", screen([](Driver& d) {
                          magicConstantThreeD(d);
                          d.chooseFromList(3, 11);
                          d.moveTo(640, 560);
                        }));
}

}  // namespace

int main(int argc, char** argv) {
  toolkit::openCanvasWindow(argc, argv, "dorvanta_frame_bench");
  dorvanta::setOpenGlState();
  toolkit::canvasProjection(1024, 640);
  dorvanta::invertCube(symbols);
  addScreens();
  return framebench::run("dorvanta", argc, argv);
}
