// What dorvanta draws for Open: the menu item on every screen, and the message about
// a file that did not open, in front of the screen.
#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include "cube/gui/display.h"
#include "cube/gui/window.h"
#include "tests/cube_gui/controller_driver.h"
#include "tests/screen_support/screen_test.h"

namespace {

class CubeOpenScreen : public screen_testing::ScreenTest {
 protected:
  cubegui_test::Driver d;
  dorvanta::SymbolLists symbols;

  void SetUp() override {
    ScreenTest::SetUp();
    dorvanta::setOpenGlState();
  }

  void frame() {
    drawn.clear();
    dorvanta::displayFrame(d.state, d.now, symbols);
    glFinish();
  }
};

TEST_F(CubeOpenScreen, OpenBesideSaveOnEveryScreenButUnderAnOpenList) {
  frame();
  EXPECT_TRUE(drawnAt("Open", 28, 610));
  for (cube::Stage stage :
       {cube::Stage::transformations, cube::Stage::baseLineEditor, cube::Stage::magicConstant}) {
    d.state.control.stage = stage;
    frame();
    EXPECT_TRUE(drawnAt("Open", 28, 610)) << static_cast<int>(stage);
    EXPECT_TRUE(drawnAt("Save", 80, 610)) << static_cast<int>(stage);
  }
  d.state.control.startups = 1;
  frame();
  EXPECT_FALSE(drawnAt("Open", 28, 610));
}

TEST_F(CubeOpenScreen, AFileThatDidNotOpenIsExplainedInFront) {
  d.state.control.messageHeading = "The file could not be opened";
  d.state.control.message = "broken.txt: line 12: unknown code C9";
  frame();
  EXPECT_TRUE(drawnAt("The file could not be opened", 512, 341));
  EXPECT_TRUE(drawnAt("broken.txt: line 12: unknown code C9", 512, 317));
  EXPECT_TRUE(drawnAt("Click to go on.", 512, 283));
  // The box covers the middle of the window in its own colour.
  glReadBuffer(GL_BACK);
  auto const rgb = pixel(300, 300);
  EXPECT_LT(rgb[0] + rgb[1] + rgb[2], 3 * 60);
}

}  // namespace
