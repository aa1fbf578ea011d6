// Canvas text drawn from the glyph texture against the same texts drawn as GLUT
// bitmaps, pixel for pixel, under a real GLUT window (run under Xvfb).
#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/screen_support/screen_test.h"
#include "toolkit/gui/canvas_text.h"

namespace {

using toolkit::alignCenter;
using toolkit::alignLeft;
using toolkit::alignment;
using toolkit::alignRight;

void* const kFonts[] = {GLUT_BITMAP_8_BY_13,        GLUT_BITMAP_9_BY_15,      GLUT_BITMAP_TIMES_ROMAN_10,
                        GLUT_BITMAP_TIMES_ROMAN_24, GLUT_BITMAP_HELVETICA_10, GLUT_BITMAP_HELVETICA_12,
                        GLUT_BITMAP_HELVETICA_18};

// Every character a font has, printable ASCII and Latin-1.
std::string allCharacters(int from, int to) {
  std::string s;
  for (int c = from; c <= to; ++c) s += static_cast<char>(c);
  return s;
}

struct Text {
  float x, y, z;
  alignment align;
  void* font;
  float colour[4];
  std::string text;
};

// The texts as GLUT draws them: one bitmap per character from the raster position.
void drawAsBitmaps(Text const& t) {
  int const width = glutBitmapLength(t.font, reinterpret_cast<unsigned char const*>(t.text.c_str()));
  float startX = t.x - static_cast<float>(t.align) * (static_cast<float>(width) * 0.5f);
  if (startX < 0) startX = 0;
  glColor4fv(t.colour);
  glRasterPos3f(startX, t.y, t.z);
  for (char c : t.text) glutBitmapCharacter(t.font, static_cast<unsigned char>(c));
}

void drawWithGlWrite(Text t) { toolkit::glWrite(t.x, t.y, t.z, t.align, t.font, t.colour, t.text); }

// A grey quad at depth 10 over the left half of the canvas, drawn before the texts.
void backdrop() {
  glColor4f(0.5f, 0.5f, 0.5f, 1);
  glBegin(GL_QUADS);
  glVertex3f(0, 0, 10);
  glVertex3f(512, 0, 10);
  glVertex3f(512, 640, 10);
  glVertex3f(0, 640, 10);
  glEnd();
}

class GlyphPixels : public ::testing::Test {
 protected:
  void SetUp() override {
    screen_testing::openScreenWindow();
    glClearColor(0.225f, 0.35f, 0.45f, 1.0f);
  }
  void TearDown() override {
    glViewport(0, 0, 1024, 640);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_ALPHA_TEST);
  }

  template <typename Draw>
  static std::vector<unsigned char> frame(Draw draw) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    backdrop();
    draw();
    std::vector<unsigned char> rgb(1024 * 640 * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, 1024, 640, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    return rgb;
  }
  static int differingPixels(std::vector<unsigned char> const& a, std::vector<unsigned char> const& b) {
    int count = 0;
    for (size_t i = 0; i < a.size(); i += 3)
      count += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2] ? 1 : 0;
    return count;
  }
  static int textPixels(std::vector<unsigned char> const& drawn) {
    return differingPixels(drawn, frame([] {}));
  }

  // The texts drawn each way give the same pixels, and do light some.
  static void expectSamePixels(std::vector<Text> const& texts, std::string const& what) {
    auto const bitmaps = frame([&] {
      for (Text const& t : texts) drawAsBitmaps(t);
    });
    auto const glyphs = frame([&] {
      for (Text const& t : texts) drawWithGlWrite(t);
    });
    auto const batched = frame([&] {
      toolkit::TextBatch batch;
      for (Text const& t : texts) drawWithGlWrite(t);
    });
    EXPECT_GT(textPixels(bitmaps), 0) << what;
    EXPECT_EQ(differingPixels(bitmaps, glyphs), 0) << what;
    EXPECT_EQ(differingPixels(bitmaps, batched), 0) << what << ", in one batch";
  }
};

}  // namespace

TEST_F(GlyphPixels, EveryCharacterOfEveryFontAtWholeAndFractionalPositions) {
  // Centring on an odd width puts the raster position half-way between pixels.
  float const xs[] = {4, 300.25f, 520.5f, 700.75f};
  for (int f = 0; f < 7; ++f) {
    void* const font = kFonts[f];
    std::vector<Text> texts;
    for (int line = 0; line < 4; ++line) {
      float const y = static_cast<float>(40 + 150 * line) + 0.5f * static_cast<float>(line % 2);
      texts.push_back({xs[line], y, 0, alignLeft, font, {1, 1, 0, 1}, allCharacters(32, 126)});
      texts.push_back({xs[line], y + 60, 0, alignCenter, font, {1, 1, 1, 1}, allCharacters(160, 255)});
      texts.push_back({1020, y + 30, 0, alignRight, font, {0, 0, 0, 1}, "7 Ag%"});
    }
    expectSamePixels(texts, "font " + std::to_string(f));
  }
}

TEST_F(GlyphPixels, TextsCutByTheCanvasEdgesOrStartingOutsideIt) {
  std::string const line = allCharacters(48, 122);
  std::vector<Text> const texts = {
      {900, 300, 0, alignLeft, GLUT_BITMAP_HELVETICA_18, {1, 1, 0, 1}, line},     // runs off the right
      {-40, 200, 0, alignLeft, GLUT_BITMAP_HELVETICA_18, {1, 1, 0, 1}, line},     // clamped to x 0
      {20, 100, 0, alignCenter, GLUT_BITMAP_TIMES_ROMAN_24, {1, 1, 1, 1}, line},  // centred left of 0
      {300, 635, 0, alignLeft, GLUT_BITMAP_TIMES_ROMAN_24, {1, 1, 1, 1}, line},   // cut at the top
      {300, 2, 0, alignLeft, GLUT_BITMAP_TIMES_ROMAN_24, {1, 1, 1, 1}, line},     // descenders cut
      {300, -3, 0, alignLeft, GLUT_BITMAP_HELVETICA_18, {1, 0, 0, 1}, line},      // invalid: nothing
      {1030, 400, 0, alignLeft, GLUT_BITMAP_HELVETICA_18, {1, 0, 0, 1}, line},    // invalid: nothing
  };
  expectSamePixels(texts, "texts at the edges");
}

TEST_F(GlyphPixels, DepthTestBlendingAndAlphaTestApplyAsToBitmaps) {
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_ALPHA_TEST);
  glAlphaFunc(GL_ALWAYS, 0);
  std::string const line = allCharacters(65, 122);
  // Behind the backdrop at z 10 on its half, in front of it at z 20; half transparent;
  // texts overlapping each other at equal and at different depths.
  std::vector<Text> const texts = {
      {300, 500, 5, alignLeft, GLUT_BITMAP_HELVETICA_18, {1, 1, 0, 1}, line},
      {300, 450, 20, alignLeft, GLUT_BITMAP_HELVETICA_18, {1, 1, 0, 1}, line},
      {300, 400, 20, alignLeft, GLUT_BITMAP_HELVETICA_18, {1, 1, 1, 0.5f}, line},
      {300, 350, 15, alignLeft, GLUT_BITMAP_TIMES_ROMAN_24, {0, 0, 1, 1}, line},
      {303, 352, 15, alignLeft, GLUT_BITMAP_TIMES_ROMAN_24, {1, 0, 0, 1}, line},
      {306, 354, 16, alignLeft, GLUT_BITMAP_TIMES_ROMAN_24, {0, 1, 0, 0.5f}, line},
      {300, 300, -999, alignLeft, GLUT_BITMAP_HELVETICA_12, {1, 1, 1, 1}, line},
      // A transparent text takes depth: the text behind it is cut where they overlap.
      {300, 250, 25, alignLeft, GLUT_BITMAP_TIMES_ROMAN_24, {1, 1, 1, 0}, line},
      {302, 251, 22, alignLeft, GLUT_BITMAP_TIMES_ROMAN_24, {1, 0, 0, 1}, line},
  };
  expectSamePixels(texts, "depth and blending");
  // The alpha test the program set still applies to the text.
  glAlphaFunc(GL_GREATER, 0.6f);
  expectSamePixels(texts, "alpha test above 0.6");
}

TEST_F(GlyphPixels, AStretchedWindowMovesTheTextsButNotTheirPixels) {
  // The canvas drawn into fewer pixels: raster positions fall between pixels, and some
  // a rounding error short of a pixel's edge.
  for (auto const& [width, height] : {std::pair{800, 500}, std::pair{1000, 625}, std::pair{1023, 639}}) {
    glViewport(0, 0, width, height);
    std::vector<Text> texts;
    for (int row = 0; row < 20; ++row)
      for (int column = 0; column < 8; ++column) {
        float const x = 128.0f * static_cast<float>(column) + 0.5f * static_cast<float>(row % 3);
        float const y = 32.0f * static_cast<float>(row) + 0.25f * static_cast<float>(column % 2);
        texts.push_back({x,
                         y,
                         0,
                         static_cast<alignment>((row + column) % 3),
                         kFonts[(row + column) % 7],
                         {1, 1, 0, 1},
                         "Ag 7"});
      }
    expectSamePixels(texts, "canvas in " + std::to_string(width) + " x " + std::to_string(height));
  }
  // Canvas x 204.65 in 1366 pixels is raster x 272.99994: OpenGL places the bitmap from
  // pixel 273.
  glViewport(0, 0, 1366, 640);
  expectSamePixels({{204.65f, 300, 0, alignLeft, GLUT_BITMAP_HELVETICA_18, {1, 1, 0, 1}, "HIJ"}},
                   "raster position just short of a pixel edge");
}

TEST_F(GlyphPixels, ABatchDrawsItsTextsInTheirOrderAndFlushesOnRequest) {
  std::string const line = allCharacters(65, 90);
  std::vector<Text> const texts = {
      {100, 300, 0, alignLeft, GLUT_BITMAP_TIMES_ROMAN_24, {1, 0, 0, 1}, line},
      {102, 301, 0, alignLeft, GLUT_BITMAP_TIMES_ROMAN_24, {0, 1, 0, 1}, line},
  };
  auto const empty = frame([] {});
  auto const atOnce = frame([&] {
    for (Text const& t : texts) drawWithGlWrite(t);
  });
  // Nothing reaches the frame before the batch closes or is flushed.
  auto const open = frame([&] {
    toolkit::TextBatch batch;
    for (Text const& t : texts) drawWithGlWrite(t);
    std::vector<unsigned char> rgb(1024 * 640 * 3);
    glReadPixels(0, 0, 1024, 640, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    EXPECT_EQ(differingPixels(rgb, empty), 0) << "drawn before the batch closed";
    batch.flush();
    glReadPixels(0, 0, 1024, 640, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    EXPECT_EQ(differingPixels(rgb, atOnce), 0) << "flushed";
  });
  EXPECT_EQ(differingPixels(open, atOnce), 0);
  // Nested batches: the inner one closing draws nothing yet.
  auto const nested = frame([&] {
    toolkit::TextBatch outer;
    {
      toolkit::TextBatch inner;
      drawWithGlWrite(texts[0]);
    }
    std::vector<unsigned char> rgb(1024 * 640 * 3);
    glReadPixels(0, 0, 1024, 640, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    EXPECT_EQ(differingPixels(rgb, empty), 0) << "drawn when the inner batch closed";
    drawWithGlWrite(texts[1]);
  });
  EXPECT_EQ(differingPixels(nested, atOnce), 0);
}

TEST_F(GlyphPixels, LeavesTheDrawingStateAsItFoundIt) {
  glEnable(GL_ALPHA_TEST);
  glAlphaFunc(GL_LEQUAL, 0.25f);
  glMatrixMode(GL_PROJECTION);
  float colour[4] = {0.25f, 0.5f, 0.75f, 1};
  glTexCoord4f(0.5f, 0.25f, 0, 1);
  toolkit::glWrite(100, 100, 0, alignLeft, GLUT_BITMAP_HELVETICA_12, colour, "state");
  GLint matrixMode = 0, alphaFunc = 0, texture = -1;
  GLfloat alphaRef = 0, texCoords[4] = {}, projection[16] = {};
  glGetIntegerv(GL_MATRIX_MODE, &matrixMode);
  glGetIntegerv(GL_ALPHA_TEST_FUNC, &alphaFunc);
  glGetFloatv(GL_ALPHA_TEST_REF, &alphaRef);
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
  glGetFloatv(GL_CURRENT_TEXTURE_COORDS, texCoords);
  glGetFloatv(GL_PROJECTION_MATRIX, projection);
  EXPECT_EQ(matrixMode, GL_PROJECTION);
  EXPECT_EQ(alphaFunc, GL_LEQUAL);
  EXPECT_FLOAT_EQ(alphaRef, 0.25f);
  EXPECT_EQ(glIsEnabled(GL_ALPHA_TEST), GL_TRUE);
  EXPECT_EQ(glIsEnabled(GL_TEXTURE_2D), GL_FALSE);
  EXPECT_EQ(texture, 0);
  EXPECT_FLOAT_EQ(texCoords[0], 0.5f);
  EXPECT_FLOAT_EQ(texCoords[1], 0.25f);
  EXPECT_FLOAT_EQ(projection[0], 2.0f / 1024) << "the canvas projection";
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  glMatrixMode(GL_MODELVIEW);
}
