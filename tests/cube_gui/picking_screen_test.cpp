// Picking on the small model cube and the symbol lists, under a real GLUT
// window (run under Xvfb).
#include <GL/freeglut.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "cube/core/transform_state.h"
#include "cube/core/vector2d.h"
#include "cube/gui/cube_gl.h"
#include "cube/gui/picking.h"
#include "cube/gui/symbols.h"
#include "tests/screen_support/screen_test.h"
#include "toolkit/gui/canvas_window.h"

namespace dorvanta {
namespace {

// Empty fixtures that reuse ScreenTest's window; the two names only group the tests.
class Picking : public screen_testing::ScreenTest {};
class CubeGl : public screen_testing::ScreenTest {};

// Shared by every test in this binary, so the restore test compares the count before and after its
// own call rather than an absolute value.
int reshapeCalls = 0;

// What the program's reshape handler does: the canvas projection.
void canvasReshape(int width, int height) {
  ++reshapeCalls;
  toolkit::canvasProjection(width, height);
}

// The canvas point at which the panel draws model point p of the small cube.
cube::vector onCanvas(const cube::quaternion& orientation, const cube::vector& p) {
  // glRotatef(30, 1, -1, 0) is the right-hand turn, rotate3d the transposed one.
  const cube::vector tilted =
      cube::rotate3d(p, cube::unitVector({1, -1, 0}), -30.0 / 180.0 * 3.14159265358979);
  return orientation.orientedPoint(tilted) + cube::vector{512, 572, -40};
}

// pickSymbol takes whole pixels, so the canvas point is rounded to the nearest one; `size` is
// passed as given, and the result is the picked name or -1 when nothing is hit.
int pickAt(cube::quaternion orientation, const cube::vector& canvas, void (*draw)(), double size) {
  return pickSymbol(orientation, static_cast<int>(std::lround(canvas.x)),
                    static_cast<int>(std::lround(canvas.y)), draw, size, canvasReshape);
}

// facePreSelector answers one name per face, 15 to 20; faceSelector answers the opposite pair by
// the back face's name. For example, the front face gives 18 from the first and 15 from the
// second, and the back face gives 15 from both.
TEST_F(Picking, FacesUnderTheMouseByPairAndAlone) {
  const cube::quaternion rest;
  const cube::quaternion halfTurn(0, 0, 1, 0);  // the back of the cube in view
  const struct {
    const char* what;
    cube::quaternion orientation;
    cube::vector point;
    int face, pair;
  } cases[] = {
      {"front", rest, {0, 0, 40}, 18, 15},     {"top", rest, {0, 40, 0}, 19, 16},
      {"right", rest, {40, 0, 0}, 20, 17},     {"front corner", rest, {35, 35, 40}, 18, 15},
      {"back", halfTurn, {0, 0, -40}, 15, 15}, {"bottom", halfTurn, {0, -40, 0}, 16, 16},
      {"left", halfTurn, {-40, 0, 0}, 17, 17},
  };
  for (const auto& c : cases) {
    const cube::vector at = onCanvas(c.orientation, c.point);
    EXPECT_EQ(pickAt(c.orientation, at, facePreSelector, 1), c.face) << c.what;
    EXPECT_EQ(pickAt(c.orientation, at, faceSelector, 1), c.pair) << c.what;
  }
  // (100,100) is far from the small cube at (512,572), so even a size of 12 hits nothing.
  for (void (*draw)() : {facePreSelector, faceSelector, edgeSelector})
    EXPECT_EQ(pickAt(rest, {100, 100, 0}, draw, 12), -1);
  // The model point (60,60,0) lies beyond the cube's half-size of 40.
  EXPECT_EQ(pickAt(rest, onCanvas(rest, {60, 60, 0}), facePreSelector, 1), -1);  // beside the cube
}

// Edge lines are named 18 to 23. A point 5 canvas units off a line is caught by a pick size of 12
// but not by 1.
TEST_F(Picking, EdgeLinesWithinTheSquareOfTwelve) {
  const cube::quaternion rest;
  for (int k = 0; k < 6; ++k) {
    // A point on the line, well away from the centre where all lines meet.
    const cube::vector on = onCanvas(rest, 0.8f * cube::edgelines[k][0]);
    // Five units across the line as drawn on the canvas.
    const cube::vector along = onCanvas(rest, cube::edgelines[k][1]) - on;
    // (-along.y, along.x) is `along` turned a quarter turn in the canvas plane; normalised and
    // scaled by 5, it gives a point five units across the line.
    const cube::vector beside = on + 5.0f * cube::unitVector({-along.y, along.x, 0});
    const std::string what = "line " + std::to_string(18 + k);
    EXPECT_EQ(pickAt(rest, on, edgeSelector, 12), 18 + k) << what;
    EXPECT_EQ(pickAt(rest, beside, edgeSelector, 12), 18 + k) << what;
    EXPECT_EQ(pickAt(rest, beside, edgeSelector, 1), -1) << what;
  }
}

// A 60 by 60 square centred on the model origin at depth z, wide enough to cover the pick point at
// the cube's centre.
void quadAt(float z) {
  glBegin(GL_QUADS);
  glVertex3f(-30, -30, z);
  glVertex3f(30, -30, z);
  glVertex3f(30, 30, z);
  glVertex3f(-30, 30, z);
  glEnd();
}

// The name is pushed around the quad so the hit record it makes carries that name.
void namedQuad(GLuint name, float z) {
  glPushName(name);
  quadAt(z);
  glPopName();
}

// At equal depth the first-drawn name wins (5 over 6); the quad at z = 20 wins over the one at 0,
// whichever order they are drawn in. A nameless quad at 30 is nearer than both, but it only prints
// a warning, and the named one behind it is returned.
TEST_F(Picking, NearestRecordWinsTiesKeepTheEarlierAndNamelessOnesAreReported) {
  const cube::quaternion rest;
  const cube::vector centre{512, 572, 0};
  EXPECT_EQ(pickAt(
                rest, centre,
                [] {
                  namedQuad(5, 0);
                  namedQuad(6, 0);
                },
                1),
            5);
  EXPECT_EQ(pickAt(
                rest, centre,
                [] {
                  namedQuad(7, 0);
                  namedQuad(8, 20);
                },
                1),
            8);
  EXPECT_EQ(pickAt(
                rest, centre,
                [] {
                  namedQuad(9, 20);
                  namedQuad(10, 0);
                },
                1),
            9);

  ::testing::internal::CaptureStdout();
  const int picked = pickAt(
      rest, centre,
      [] {
        quadAt(30);
        namedQuad(11, 0);
      },
      1);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Warning: Nameless primitive was prerendered!\n");
  EXPECT_EQ(picked, 11);
}

// pickSymbol normalises the orientation in place (length 2 becomes the identity), ends in
// GL_RENDER mode, and calls the reshape handler once. The projection it leaves is the canvas one
// for 1024 by 640: x scale 2/1024, y scale 2/640 and an x offset of -1.
TEST_F(Picking, RestoresTheCanvasProjectionThroughReshape) {
  const int before = reshapeCalls;
  cube::quaternion unnormalised(2, 0, 0, 0);
  pickSymbol(unnormalised, 512, 572, faceSelector, 1, canvasReshape);
  EXPECT_EQ(reshapeCalls, before + 1);
  EXPECT_EQ(unnormalised, cube::quaternion());
  GLint mode = 0;
  glGetIntegerv(GL_RENDER_MODE, &mode);
  EXPECT_EQ(mode, GL_RENDER);
  GLfloat projection[16];
  glGetFloatv(GL_PROJECTION_MATRIX, projection);
  EXPECT_FLOAT_EQ(projection[0], 2.0f / 1024);
  EXPECT_FLOAT_EQ(projection[5], 2.0f / 640);
  EXPECT_FLOAT_EQ(projection[12], -1);
}

TEST_F(CubeGl, LoadMatrixNormalisesAndMultipliesTheListedValues) {
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  cube::quaternion q(1, 1, -1, 1);  // length 2
  // loadMatrix normalises q in place and then loads q.matrix(7, 8, 9); the loop compares all
  // sixteen entries with that matrix.
  loadMatrix(q, 7, 8, 9);
  EXPECT_EQ(q, cube::quaternion(0.5f, 0.5f, -0.5f, 0.5f));
  GLfloat loaded[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, loaded);
  const auto expected = q.matrix(7, 8, 9);
  for (int k = 0; k < 16; ++k) EXPECT_NEAR(loaded[k], expected[k], 1e-6f) << k;
  glLoadIdentity();
}

// Canvas projection, identity modelview, and no depth test or blending, drawn over white, so the
// pixels read back show each colour exactly as drawn.
class Pixels : public screen_testing::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    canvasReshape(1024, 640);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
};

TEST_F(Pixels, SquaresOfTheSquaresView) {
  drawSquares(1);
  const std::array<int, 3> pale{255, 255, 217}, white{255, 255, 255};
  EXPECT_EQ(pixel(128, 384), pale);          // square 0, upper row
  EXPECT_EQ(pixel(776 + 235, 8 + 5), pale);  // square 7, lower row
  EXPECT_EQ(pixel(256, 384), white);         // between squares 0 and 1
  EXPECT_EQ(pixel(128, 256), white);         // between the rows
  EXPECT_EQ(pixel(4, 4), white);
}

// invertCube fills seven display lists; each must exist and differ from all the others.
TEST_F(Pixels, SymbolListsAreBuiltAndDrawnInBlack) {
  SymbolLists lists;
  invertCube(lists);
  const int ids[7] = {lists.clockwise,      lists.counterclockwise, lists.faceInvert, lists.diagonalInvert,
                      lists.faceLineInvert, lists.edgeLineInvert,   lists.centerPoint};
  for (int i = 0; i < 7; ++i) {
    EXPECT_TRUE(glIsList(static_cast<GLuint>(ids[i]))) << i;
    for (int j = 0; j < i; ++j) EXPECT_NE(ids[i], ids[j]);
  }
  // Moves the origin to the window's centre, so the symbols are drawn around (512, 320).
  glTranslatef(512, 320, 0);
  glCallList(static_cast<GLuint>(lists.clockwise));
  glCallList(static_cast<GLuint>(lists.counterclockwise));
  glCallList(static_cast<GLuint>(lists.centerPoint));
  const std::array<int, 3> black{0, 0, 0}, white{255, 255, 255};
  EXPECT_EQ(pixel(512 + 25, 320), black);  // inside the clockwise arrow head
  EXPECT_EQ(pixel(512 - 25, 320), black);  // inside the counterclockwise one
  EXPECT_EQ(pixel(512, 320), black);       // the centre point
  EXPECT_EQ(pixel(512 + 10, 320 - 10), white);
  float width = 0;
  glGetFloatv(GL_LINE_WIDTH, &width);
  EXPECT_EQ(width, 1);  // the lists leave the line width as they found it
}

}  // namespace
}  // namespace dorvanta
