#include <gtest/gtest.h>

#include "cube/gui/code_labels.h"
#include "cube/gui/input.h"

using dorvanta::InputState;

TEST(CubeInput, MapsWindowPixelsToTheCanvasByTruncation) {
  struct Case {
    int x, y, width, height, mousex, mousey;
  } const cases[] = {
      {0, 0, 1024, 640, 0, 640},         {1024, 640, 1024, 640, 1024, 0},
      {100, 100, 1024, 640, 100, 540},   {1000, 0, 2000, 1280, 512, 640},  // resized window
      {3, 3, 1000, 600, 3, 636},         // 3.072 and 636.8: truncated, not rounded
  };
  for (Case const& c : cases) {
    InputState input;
    dorvanta::posit(input, c.x, c.y, c.width, c.height);
    EXPECT_EQ(input.mousex, c.mousex) << c.x << "," << c.y;
    EXPECT_EQ(input.mousey, c.mousey) << c.x << "," << c.y;
  }
}

TEST(CubeInput, PressStartsDragsAndTrackingOnlyWhereAllowed) {
  struct Case {
    int mousex, mousey, bigCube, freezeSymbol, trackCube;
  } const cases[] = {
      {176, 0, 1, 0, 1},   {800, 500, 1, 0, 1},  {175, 200, 1, 0, 0}, {801, 200, 1, 0, 0},
      {400, 501, 1, 0, 0}, {400, 200, 0, 0, 0},  {400, 200, 1, 3, 0},
  };
  for (Case const& c : cases) {
    InputState input;
    input.mousex = c.mousex;
    input.mousey = c.mousey;
    input.bigCube = c.bigCube;
    input.freezeSymbol = c.freezeSymbol;
    input.upDown = 7;
    input.upDownSlide = 1;
    dorvanta::mouse(input, true);
    EXPECT_EQ(input.trackCube, c.trackCube) << c.mousex << "," << c.mousey;
    EXPECT_EQ(input.clickdown, 1);
    EXPECT_EQ(input.click, 0);
    EXPECT_EQ(input.drag, 7);
    EXPECT_EQ(input.drags, 1);
    EXPECT_EQ(input.clickdownx, c.mousex);
    EXPECT_EQ(input.clickdowny, c.mousey);
  }
}

TEST(CubeInput, ReleaseClicksAndEndsEveryDrag) {
  InputState input;
  input.drag = 4;
  input.drags = 1;
  input.trackCube = 1;
  dorvanta::mouse(input, false);
  EXPECT_EQ(input.click, 1);
  EXPECT_EQ(input.drag, 0);
  EXPECT_EQ(input.drags, 0);
  EXPECT_EQ(input.trackCube, 0);
  EXPECT_EQ(input.dragEnded, 1) << "the release that ends a drag is no click";
  // The next press and release away from any draggable control are a click again.
  input.upDown = 0;
  input.upDownSlide = 0;
  dorvanta::mouse(input, true);
  EXPECT_EQ(input.dragEnded, 0);
  dorvanta::mouse(input, false);
  EXPECT_EQ(input.dragEnded, 0);
}

TEST(CubeInput, KeysOneToEightAreTypedValuesAndEscapeQuits) {
  InputState input;
  EXPECT_FALSE(dorvanta::keyboard(input, '5'));
  EXPECT_EQ(input.translator, 5);
  for (unsigned char key : {'0', '9', 'a', 'Q', ' '}) {
    EXPECT_FALSE(dorvanta::keyboard(input, key));
    EXPECT_EQ(input.translator, 5) << key;
  }
  EXPECT_FALSE(dorvanta::keyboard(input, '8'));
  EXPECT_EQ(input.translator, 8);
  EXPECT_TRUE(dorvanta::keyboard(input, 27));
}

TEST(ConformationLabels, FollowTheAxisOrderOfEachRow) {
  dorvanta::FullCodeArray labels;
  dorvanta::fillFullCodeArray(labels);
  EXPECT_STREQ(labels[3][9], "A0 C1 B1");
  EXPECT_STREQ(labels[2][8], "B1 C0 A0");
  char const* const firstAndLast[6][2] = {{"C0 A0 B0", "C7 A0 B1"}, {"C0 B0 A0", "C7 B1 A0"},
                                          {"B0 C0 A0", "B1 C7 A0"}, {"A0 C0 B0", "A0 C7 B1"},
                                          {"A0 B0 C0", "A0 B1 C7"}, {"B0 A0 C0", "B1 A0 C7"}};
  for (int row = 0; row < 6; ++row) {
    EXPECT_STREQ(labels[row][0], firstAndLast[row][0]) << row;
    EXPECT_STREQ(labels[row][15], firstAndLast[row][1]) << row;
  }
}
