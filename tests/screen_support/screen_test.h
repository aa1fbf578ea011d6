#pragma once
// Screen tests of every program: one GLUT window per test binary (under Xvfb), a
// fixture that records every text a frame draws through the canvas-text observer, and
// pixels read back.
#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "toolkit/gui/canvas_text.h"
#include "toolkit/gui/canvas_window.h"

namespace screen_testing {

// Opens the window the first time (another screen test of the binary may have) and sets
// the canvas projection.
inline void openScreenWindow(char const* title = "screen test") { toolkit::ensureCanvasWindow(title); }

// Opens the window and records the texts drawn while the test runs; `drawn` holds those
// of the latest frame once the test clears it before drawing.
class ScreenTest : public ::testing::Test {
 protected:
  std::vector<toolkit::DrawnText> drawn;

  void SetUp() override {
    openScreenWindow();
    toolkit::setTextObserver([this](toolkit::DrawnText const& text) { drawn.push_back(text); });
  }
  void TearDown() override { toolkit::setTextObserver({}); }

  // The texts drawn with exactly this content.
  std::vector<toolkit::DrawnText> texts(std::string const& text) const {
    std::vector<toolkit::DrawnText> found;
    std::copy_if(drawn.begin(), drawn.end(), std::back_inserter(found),
                 [&](toolkit::DrawnText const& t) { return t.text == text; });
    return found;
  }
  // The one text drawn with this content; fails the test when it is not exactly one.
  toolkit::DrawnText only(std::string const& text) const {
    auto const found = texts(text);
    EXPECT_EQ(found.size(), 1u) << '"' << text << '"';
    return found.empty() ? toolkit::DrawnText{} : found[0];
  }
  // The texts drawn at (x, y), in drawing order.
  std::vector<std::string> textsAt(float x, float y) const {
    std::vector<std::string> found;
    for (auto const& t : drawn)
      if (t.x == x && t.y == y) found.push_back(t.text);
    return found;
  }
  // The first text drawn at (x, y), or "" when none.
  std::string at(float x, float y) const {
    auto const found = textsAt(x, y);
    return found.empty() ? "" : found.front();
  }
  // Whether `text` was drawn at (x, y), in `font` and `colour` when they are given.
  ::testing::AssertionResult drawnAt(std::string const& text, float x, float y, void* font = nullptr,
                                     float const* colour = nullptr) const {
    for (auto const& t : texts(text))
      if (t.x == x && t.y == y && (font == nullptr || t.font == font) &&
          (colour == nullptr || std::equal(colour, colour + 4, t.colour)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << '"' << text << "\" not drawn at " << x << "," << y;
  }
  // Canvas pixel (x, y) as 0..255 RGB.
  static std::array<int, 3> pixel(int x, int y) {
    unsigned char rgb[3] = {};
    glReadPixels(x, y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
    return {rgb[0], rgb[1], rgb[2]};
  }
};

}  // namespace screen_testing
