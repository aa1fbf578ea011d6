// The recorded input every program reads: the canvas mapping, what a press holds, when a
// release is a click, and keys typed where the mouse was.
#include <gtest/gtest.h>

#include "toolkit/pointer.h"

namespace {

TEST(Pointer, WindowPixelsMapOntoTheCanvasWithYUpwards) {
  const struct {
    int x, y, width, height;
    int canvasX, canvasY;
  } cases[] = {
      {0, 0, 1024, 640, 0, 640},       {1023, 639, 1024, 640, 1023, 1},
      {512, 320, 1024, 640, 512, 320}, {100, 100, 2048, 1280, 50, 590},  // a stretched window
      {511, 0, 512, 320, 1022, 640},
  };
  for (const auto& c : cases) {
    toolkit::Pointer p;
    toolkit::moveTo(p, c.x, c.y, c.width, c.height);
    EXPECT_EQ(p.x, c.canvasX) << c.x << "," << c.y << " in " << c.width << "x" << c.height;
    EXPECT_EQ(p.y, c.canvasY) << c.x << "," << c.y << " in " << c.width << "x" << c.height;
  }
}

TEST(Pointer, APressHoldsTheItemUnderItAndTheEndOfADragIsNoClick) {
  toolkit::Pointer p;
  toolkit::moveTo(p, 10, 40, 1024, 640);
  p.grabbable = 7;
  toolkit::press(p);
  EXPECT_TRUE(p.pressed);
  EXPECT_EQ(p.held, 7);
  EXPECT_EQ(p.pressX, 10);
  EXPECT_EQ(p.pressY, 600);
  p.grabbable = 0;  // dragged off the item: it stays held
  toolkit::release(p);
  EXPECT_EQ(p.held, 0);
  EXPECT_TRUE(p.released);
  EXPECT_FALSE(p.clicked());

  toolkit::endPass(p);
  EXPECT_FALSE(p.pressed || p.released);
  toolkit::press(p);  // over nothing grabbable: the release is a click
  toolkit::release(p);
  EXPECT_TRUE(p.clicked());
}

TEST(Pointer, KeysKeepWhereTheyWereTypedUntilThePassEnds) {
  toolkit::Pointer p;
  toolkit::moveTo(p, 0, 0, 1024, 640);
  toolkit::type(p, '3');
  toolkit::moveTo(p, 100, 140, 1024, 640);
  toolkit::type(p, 'a');
  ASSERT_EQ(p.keys.size(), 2u);
  EXPECT_EQ(p.keys[0].key, '3');
  EXPECT_EQ(p.keys[0].y, 640);
  EXPECT_EQ(p.keys[1].x, 100);
  EXPECT_EQ(p.keys[1].y, 500);
  toolkit::endPass(p);
  EXPECT_TRUE(p.keys.empty());
}

}  // namespace
