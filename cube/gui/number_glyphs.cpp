#include "cube/gui/number_glyphs.h"

#include <GL/freeglut.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace dorvanta {

namespace {

// Each digit is cut from a cell of kCellW x kCellH pixels around its raster
// position, kLeft to its left and kBelow below the baseline.
constexpr int kCellW = 16, kCellH = 20, kLeft = 3, kBelow = 5;
constexpr int kAtlasW = 256, kAtlasH = 32;
void* const kFont = GLUT_BITMAP_HELVETICA_12;

}  // namespace

void NumberGlyphs::prepare() {
  if (texture_ != 0) return;
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glViewport(0, 0, 1024, 640);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(0, 1024, 0, 640, -1000, 1000);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glColor4f(1, 1, 1, 1);
  for (int d = 0; d < 10; ++d) {
    glRasterPos2i(kLeft + kCellW * d, kBelow);
    glutBitmapCharacter(kFont, '0' + d);
    advance_[d] = glutBitmapWidth(kFont, '0' + d);
  }
  std::vector<unsigned char> rgb(kCellW * 10 * kCellH * 3);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, kCellW * 10, kCellH, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
  std::vector<unsigned char> alpha(kAtlasW * kAtlasH, 0);
  for (int y = 0; y < kCellH; ++y)
    for (int x = 0; x < kCellW * 10; ++x)
      alpha[y * kAtlasW + x] = rgb[(y * kCellW * 10 + x) * 3 + 1] > 127 ? 255 : 0;
  glClear(GL_COLOR_BUFFER_BIT);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glPopAttrib();

  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, kAtlasW, kAtlasH, 0, GL_ALPHA, GL_UNSIGNED_BYTE,
               alpha.data());
  glBindTexture(GL_TEXTURE_2D, 0);
  texture_ = id;
}

void NumberGlyphs::begin() {
  glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_TEXTURE_BIT);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  // Only the glyphs' own pixels are drawn and take depth, as with bitmaps.
  glEnable(GL_ALPHA_TEST);
  glAlphaFunc(GL_GREATER, 0);
  glBegin(GL_QUADS);
}

void NumberGlyphs::add(float x, float y, float z, int value, const float* colour, float alpha) {
  char digits[16];
  int const n = std::snprintf(digits, sizeof digits, "%d", value);
  int width = 0;
  for (int i = 0; i < n; ++i) width += digits[i] == '-' ? 0 : advance_[digits[i] - '0'];
  float pen = std::floor(std::fmax(x - static_cast<float>(width) * 0.5f, 0.0f));
  float const bottom = std::floor(y) - kBelow;
  glColor4f(colour[0], colour[1], colour[2], alpha);
  for (int i = 0; i < n; ++i) {
    if (digits[i] == '-') continue;
    int const d = digits[i] - '0';
    float const left = pen - kLeft;
    float const s0 = static_cast<float>(kCellW * d) / kAtlasW;
    float const s1 = static_cast<float>(kCellW * (d + 1)) / kAtlasW;
    float const t1 = static_cast<float>(kCellH) / kAtlasH;
    glTexCoord2f(s0, 0);
    glVertex3f(left, bottom, z);
    glTexCoord2f(s1, 0);
    glVertex3f(left + kCellW, bottom, z);
    glTexCoord2f(s1, t1);
    glVertex3f(left + kCellW, bottom + kCellH, z);
    glTexCoord2f(s0, t1);
    glVertex3f(left, bottom + kCellH, z);
    pen += static_cast<float>(advance_[d]);
  }
}

void NumberGlyphs::end() {
  glEnd();
  glPopAttrib();
}

}  // namespace dorvanta
