/*
 * Draws integer values as textured quads from a font's glyph table, batched between begin and end.
 * begin fetches the glyph table for Helvetica 12, saves the enable, colour-buffer and texture
 * state, binds the glyph texture and opens one GL_QUADS batch. add appends four vertices per
 * digit, and end closes the batch and restores the saved state. When no glyph table is available,
 * begin and end do nothing and add writes each number as canvas text instead, so calls must come
 * as begin, any adds, end.
 */
#include "cube/gui/number_glyphs.h"

#include <GL/freeglut.h>

#include <cmath>
#include <cstdio>

#include "toolkit/gui/canvas_text.h"

namespace dorvanta {

namespace {

void* const kFont = GLUT_BITMAP_HELVETICA_12;

}  // namespace

void NumberGlyphs::begin() {
  glyphs_ = toolkit::fontGlyphs(kFont);
  if (glyphs_ == nullptr) return;
  glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_TEXTURE_BIT);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, toolkit::glyphTexture());
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  // Only the glyphs' own pixels are drawn and take depth, as with bitmaps.
  glEnable(GL_ALPHA_TEST);
  glAlphaFunc(GL_GREATER, 0);
  // The GL_QUADS batch stays open across every add, so nothing that is invalid between glBegin and
  // glEnd may run until end.
  glBegin(GL_QUADS);
}

void NumberGlyphs::add(float x, float y, float z, int value, const float* colour, float alpha) {
  char digits[16];
  // Sixteen characters hold any int with its sign and the terminating zero.
  int const n = std::snprintf(digits, sizeof digits, "%d", value);
  if (glyphs_ == nullptr) {
    float c[4] = {colour[0], colour[1], colour[2], alpha};
    toolkit::glWrite(x, y, z, toolkit::alignCenter, kFont, c, digits);
    return;
  }
  // Minus signs are skipped both here and in the drawing loop, so only digits are measured and
  // placed.
  float width = 0;
  for (int i = 0; i < n; ++i)
    if (digits[i] != '-') width += glyphs_[static_cast<unsigned char>(digits[i])].advance;
  // Half the width left of x centres the digits, clamped at 0 and floored to a whole pixel; for
  // example, x 100.7 with width 14 gives pen 93.
  float pen = std::floor(std::fmax(x - width * 0.5f, 0.0f));
  float const baseline = std::floor(y);
  glColor4f(colour[0], colour[1], colour[2], alpha);
  for (int i = 0; i < n; ++i) {
    if (digits[i] == '-') continue;
    toolkit::Glyph const& g = glyphs_[static_cast<unsigned char>(digits[i])];
    // Each quad is offset from the pen by the glyph's left and bottom bearings, and then the pen
    // moves on by the advance.
    float const left = pen + static_cast<float>(g.left), right = left + static_cast<float>(g.width);
    float const bottom = baseline + static_cast<float>(g.bottom), top = bottom + static_cast<float>(g.height);
    glTexCoord2f(g.s0, g.t0);
    glVertex3f(left, bottom, z);
    glTexCoord2f(g.s1, g.t0);
    glVertex3f(right, bottom, z);
    glTexCoord2f(g.s1, g.t1);
    glVertex3f(right, top, z);
    glTexCoord2f(g.s0, g.t1);
    glVertex3f(left, top, z);
    pen += g.advance;
  }
}

void NumberGlyphs::end() {
  if (glyphs_ == nullptr) return;
  glEnd();
  glPopAttrib();
}

}  // namespace dorvanta
