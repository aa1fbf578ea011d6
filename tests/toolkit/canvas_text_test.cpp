// Canvas text under a real GLUT window (run under Xvfb).
#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/screen_support/screen_test.h"
#include "toolkit/gui/canvas_text.h"

using toolkit::alignCenter;
using toolkit::alignLeft;
using toolkit::alignRight;
using toolkit::DrawnText;

namespace {

// The `drawn` list used by the tests comes from ScreenTest; each glWrite call adds one entry to
// it, holding the text, start x, font and colour.
class CanvasText : public screen_testing::ScreenTest {
 protected:
  float white[4] = {1, 1, 1, 1};

  // Drawing a bitmap string advances the current raster position by the width of each glyph. Its x
  // after drawing is therefore the point where the text ended.
  static float rasterX() {
    float position[4];
    glGetFloatv(GL_CURRENT_RASTER_POSITION, position);
    return position[0];
  }
};

}  // namespace

// Each case works from the widths noted below. Right aligned at 1000: 1000 - 42 = 958. Centred at
// 500: 500 - 21 = 479. Twelve digits right aligned: 1000 - 120 = 880. Ten digits centred at 20
// would start at 20 - 50 = -30 and are clamped to 0. The same clamp applies at -15.
TEST_F(CanvasText, AlignsByTheMeasuredWidthAndClampsAtTheLeftEdge) {
  // "Save" is 42 pixels wide in Helvetica 18; digits are 10 each.
  struct Case {
    float x;
    toolkit::alignment align;
    std::string text;
    float expectedStart;
  } const cases[] = {
      {100, alignLeft, "Save", 100},      {1000, alignRight, "Save", 958},
      {500, alignCenter, "Save", 479},    {1000, alignRight, "123456789012", 880},
      {20, alignCenter, "1234567890", 0}, {-15, alignLeft, "Save", 0},
  };
  for (Case const& c : cases) {
    drawn.clear();
    toolkit::glWrite(c.x, 300, 0, c.align, GLUT_BITMAP_HELVETICA_18, white, "%s", c.text.c_str());
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].text, c.text);
    EXPECT_FLOAT_EQ(drawn[0].startX, c.expectedStart) << c.text << " at " << c.x;
    // The characters were drawn: the raster position moved on by the text's width.
    int const width =
        glutBitmapLength(GLUT_BITMAP_HELVETICA_18, reinterpret_cast<unsigned char const*>(c.text.c_str()));
    // For "Save" at 958 the raster ends at 958 + 42 = 1000, which shows that the glyphs were
    // really drawn from the recorded start.
    EXPECT_FLOAT_EQ(rasterX(), c.expectedStart + static_cast<float>(width)) << c.text;
  }
}

TEST_F(CanvasText, FormatsLikePrintfAndCutsAt255Characters) {
  toolkit::glWrite(10, 10, 0, alignLeft, GLUT_BITMAP_8_BY_13, white, "sum = %d", 2044);
  // The formatted text is cut to 255 characters, so 300 'x's are drawn as 255.
  toolkit::glWrite(10, 10, 0, alignLeft, GLUT_BITMAP_8_BY_13, white, "%s", std::string(300, 'x').c_str());
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].text, "sum = 2044");
  EXPECT_EQ(drawn[1].text, std::string(255, 'x'));
  EXPECT_EQ(drawn[0].font, GLUT_BITMAP_8_BY_13);
}

TEST_F(CanvasText, StringFormDrawsPercentSignsAsTheyAre) {
  // The std::string overload is not a format, so the "%d" and "%s" in it stay literal text.
  toolkit::glWrite(10, 10, 0, alignLeft, GLUT_BITMAP_HELVETICA_12, white, std::string("100% %d %s"));
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].text, "100% %d %s");
}

TEST_F(CanvasText, LeavesItsColourCurrent) {
  float amber[4] = {1.0f, 0.75f, 0.25f, 0.5f};
  toolkit::glWrite(10, 10, 0, alignLeft, GLUT_BITMAP_TIMES_ROMAN_10, amber, "x");
  // Even an empty string is recorded as a draw, and the colour it sets stays the current GL colour
  // afterwards.
  toolkit::glWrite(10, 10, 0, alignLeft, GLUT_BITMAP_TIMES_ROMAN_10, amber, std::string());
  float current[4];
  glGetFloatv(GL_CURRENT_COLOR, current);
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(current[i], amber[i]);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[1].text, "");
  EXPECT_FLOAT_EQ(drawn[0].colour[1], 0.75f);
}
