#pragma once
// Screen tests: one GLUT window for the whole program (under Xvfb), and a fixture that
// draws a screen and records every text drawn and reads pixels back.
#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "toolkit/gui/canvas_window.h"
#include "quelvarin_driver.h"
#include "tesseract/gui/screens.h"
#include "toolkit/gui/canvas_text.h"

namespace quelvarin::testing {

class GlutWindow : public ::testing::Environment {
 public:
  void SetUp() override {
    toolkit::ensureCanvasWindow("quelvarin_screen_test");
    glEnable(GL_DEPTH_TEST);
  }
};

// One window for every screen test of the program (an inline variable: registered once).
inline ::testing::Environment* const glutWindow = ::testing::AddGlobalTestEnvironment(new GlutWindow);

class Screen : public ::testing::Test {
 protected:
  Driver d;
  std::vector<toolkit::DrawnText> drawn;

  QuelvarinState& s() { return d.s(); }
  void SetUp() override {
    toolkit::setTextObserver([this](toolkit::DrawnText const& text) { drawn.push_back(text); });
  }
  void TearDown() override { toolkit::setTextObserver({}); }

  // Draws the current screen as display() does, keeping the texts of this frame only.
  void frame() {
    drawn.clear();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawScreen(s());
    glFinish();
  }
  // The texts drawn with exactly this content.
  std::vector<toolkit::DrawnText> texts(std::string const& text) const {
    std::vector<toolkit::DrawnText> found;
    for (auto const& t : drawn)
      if (t.text == text) found.push_back(t);
    return found;
  }
  // The one text drawn with this content; fails the test when it is not exactly one.
  toolkit::DrawnText only(std::string const& text) const {
    auto const found = texts(text);
    EXPECT_EQ(found.size(), 1u) << '"' << text << '"';
    return found.empty() ? toolkit::DrawnText{} : found[0];
  }
  // The text drawn at (x, y), or "" when none.
  std::string at(float x, float y) const {
    for (auto const& t : drawn)
      if (t.x == x && t.y == y) return t.text;
    return "";
  }
  // Canvas pixel (x, y) as 0..255 RGB.
  static std::array<int, 3> pixel(int x, int y) {
    unsigned char rgb[3] = {};
    glReadPixels(x, y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
    return {rgb[0], rgb[1], rgb[2]};
  }
};

inline bool placed(toolkit::DrawnText const& t, float x, float y, toolkit::alignment align, void* font) {
  return t.x == x && t.y == y && t.align == align && t.font == font;
}
inline bool coloured(toolkit::DrawnText const& t, std::array<float, 3> rgb) {
  return t.colour[0] == rgb[0] && t.colour[1] == rgb[1] && t.colour[2] == rgb[2];
}

}  // namespace quelvarin::testing
