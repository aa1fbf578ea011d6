#pragma once
// Quelvarin's screen tests: a driver, and its screen drawn as display() draws it, in the
// shared screen-test window (tests/screen_support/screen_test.h).
#include <GL/freeglut.h>

#include <array>

#include "quelvarin_driver.h"
#include "tesseract/gui/screens.h"
#include "tests/screen_support/screen_test.h"

namespace quelvarin::testing {

class Screen : public screen_testing::ScreenTest {
 protected:
  Driver d;

  QuelvarinState& s() { return d.s(); }
  void SetUp() override {
    ScreenTest::SetUp();
    glEnable(GL_DEPTH_TEST);  // as the program's window
  }

  // Draws the current screen as display() does, keeping the texts of this frame only.
  void frame() {
    drawn.clear();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawScreen(s());
    glFinish();
  }
};

inline bool placed(toolkit::DrawnText const& t, float x, float y, toolkit::alignment align, void* font) {
  return t.x == x && t.y == y && t.align == align && t.font == font;
}
inline bool coloured(toolkit::DrawnText const& t, std::array<float, 3> rgb) {
  return t.colour[0] == rgb[0] && t.colour[1] == rgb[1] && t.colour[2] == rgb[2];
}

}  // namespace quelvarin::testing
