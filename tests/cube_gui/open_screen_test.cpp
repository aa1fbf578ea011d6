// What dorvanta draws for Open: the menu item on every screen, and the message about
// a file that did not open, in front of the screen.
#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cube/gui/display.h"
#include "cube/gui/window.h"
#include "tests/cube_gui/controller_driver.h"
#include "toolkit/gui/canvas_text.h"
#include "toolkit/gui/canvas_window.h"

namespace {

class CubeOpenScreen : public ::testing::Test {
 protected:
  cubegui_test::Driver d;
  std::vector<toolkit::DrawnText> drawn;
  dorvanta::SymbolLists symbols;

  void SetUp() override {
    toolkit::ensureCanvasWindow("open_screen_test");
    dorvanta::setOpenGlState();
    toolkit::setTextObserver([this](toolkit::DrawnText const& t) { drawn.push_back(t); });
  }
  void TearDown() override { toolkit::setTextObserver({}); }

  void frame() {
    drawn.clear();
    dorvanta::displayFrame(d.state, d.now, symbols);
    glFinish();
  }
  bool shown(const std::string& text, float x, float y) const {
    return std::any_of(drawn.begin(), drawn.end(), [&](const toolkit::DrawnText& t) {
      return t.text == text && t.x == x && t.y == y;
    });
  }
};

TEST_F(CubeOpenScreen, OpenBesideSaveOnEveryScreenButUnderAnOpenList) {
  frame();
  EXPECT_TRUE(shown("Open", 28, 610));
  for (cube::Stage stage : {cube::Stage::transformations, cube::Stage::baseLineEditor, cube::Stage::magicConstant}) {
    d.state.control.stage = stage;
    frame();
    EXPECT_TRUE(shown("Open", 28, 610)) << static_cast<int>(stage);
    EXPECT_TRUE(shown("Save", 80, 610)) << static_cast<int>(stage);
  }
  d.state.control.startups = 1;
  frame();
  EXPECT_FALSE(shown("Open", 28, 610));
}

TEST_F(CubeOpenScreen, AFileThatDidNotOpenIsExplainedInFront) {
  d.state.control.messageHeading = "The file could not be opened";
  d.state.control.message = "broken.txt: line 12: unknown code C9";
  frame();
  EXPECT_TRUE(shown("The file could not be opened", 512, 341));
  EXPECT_TRUE(shown("broken.txt: line 12: unknown code C9", 512, 317));
  EXPECT_TRUE(shown("Click to go on.", 512, 283));
  // The box covers the middle of the window in its own colour.
  unsigned char rgb[3];
  glReadBuffer(GL_BACK);
  glReadPixels(300, 300, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
  EXPECT_LT(rgb[0] + rgb[1] + rgb[2], 3 * 60);
}

}  // namespace
