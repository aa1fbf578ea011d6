#include "toolkit/gui/canvas_text.h"

#include <GL/freeglut.h>
#include <GL/gl.h>

#include <cstdarg>
#include <cstdio>

#include "toolkit/gui/glyph_atlas.h"

namespace toolkit {

namespace {

std::function<void(DrawnText const&)> textObserver;

// The characters as quads from the glyph texture, placed in window pixels from the
// raster position just set, as glBitmap places them: the raster colour and depth, only
// the glyphs' own pixels drawn, nothing when the raster position is invalid. The raster
// position moves on by the text's width.
void drawGlyphs(Glyph const* glyphs, char const* text) {
  GLboolean valid = GL_FALSE;
  glGetBooleanv(GL_CURRENT_RASTER_POSITION_VALID, &valid);
  if (valid == GL_FALSE) return;
  float raster[4], colour[4], depthRange[2];
  GLint viewport[4];
  glGetFloatv(GL_CURRENT_RASTER_POSITION, raster);
  glGetFloatv(GL_CURRENT_RASTER_COLOR, colour);
  glGetFloatv(GL_DEPTH_RANGE, depthRange);
  glGetIntegerv(GL_VIEWPORT, viewport);

  glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_TEXTURE_BIT | GL_CURRENT_BIT | GL_TRANSFORM_BIT);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glDisable(GL_LIGHTING);
  glDisable(GL_CULL_FACE);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, glyphTexture());
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glEnable(GL_ALPHA_TEST);
  glAlphaFunc(GL_GREATER, 0);
  glColor4fv(colour);

  // Window pixels to normalised device coordinates; the depth back through the depth range.
  float const scaleX = 2.0f / static_cast<float>(viewport[2]);
  float const scaleY = 2.0f / static_cast<float>(viewport[3]);
  auto const deviceX = [&](int x) { return static_cast<float>(x - viewport[0]) * scaleX - 1.0f; };
  auto const deviceY = [&](int y) { return static_cast<float>(y - viewport[1]) * scaleY - 1.0f; };
  float const z = (2.0f * raster[2] - depthRange[0] - depthRange[1]) / (depthRange[1] - depthRange[0]);
  int const baseline = rasterPixel(raster[1]);
  float pen = raster[0];
  glBegin(GL_QUADS);
  for (char const* c = text; *c != '\0'; ++c) {
    Glyph const& g = glyphs[static_cast<unsigned char>(*c)];
    if (g.width > 0) {
      int const left = rasterPixel(pen) + g.left, bottom = baseline + g.bottom;
      float const x0 = deviceX(left), x1 = deviceX(left + g.width);
      float const y0 = deviceY(bottom), y1 = deviceY(bottom + g.height);
      glTexCoord2f(g.s0, g.t0);
      glVertex3f(x0, y0, z);
      glTexCoord2f(g.s1, g.t0);
      glVertex3f(x1, y0, z);
      glTexCoord2f(g.s1, g.t1);
      glVertex3f(x1, y1, z);
      glTexCoord2f(g.s0, g.t1);
      glVertex3f(x0, y1, z);
    }
    pen += g.advance;
  }
  glEnd();

  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glPopAttrib();
  glBitmap(0, 0, 0, 0, pen - raster[0], 0, nullptr);
}

void drawText(float x, float y, float z, alignment align, void* font, float* colour,
              char const* text) {
  int const width = glutBitmapLength(font, reinterpret_cast<unsigned char const*>(text));
  float const offset = static_cast<float>(align) * (static_cast<float>(width) * 0.5f);
  glColor4fv(colour);
  glPushMatrix();
  float startX = x - offset;
  if (startX < 0) startX = 0;
  glRasterPos3f(startX, y, z);
  // Selection and feedback see the characters as GLUT draws them.
  GLint mode = GL_RENDER;
  glGetIntegerv(GL_RENDER_MODE, &mode);
  Glyph const* glyphs = mode == GL_RENDER ? fontGlyphs(font) : nullptr;
  if (glyphs != nullptr) {
    drawGlyphs(glyphs, text);
  } else {
    for (char const* c = text; *c != '\0'; ++c) glutBitmapCharacter(font, static_cast<unsigned char>(*c));
  }
  glPopMatrix();
  if (textObserver) {
    textObserver(DrawnText{text, x, y, z, startX, align, font,
                           {colour[0], colour[1], colour[2], colour[3]}});
  }
}

}  // namespace

void glWrite(float x, float y, float z, alignment align, void* font, float* colour,
             char const* format, ...) {
  char buffer[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  drawText(x, y, z, align, font, colour, buffer);
}

void glWrite(float x, float y, float z, alignment align, void* font, float* colour,
             std::string const& text) {
  drawText(x, y, z, align, font, colour, text.substr(0, 255).c_str());
}

void setTextObserver(std::function<void(DrawnText const&)> observer) {
  textObserver = std::move(observer);
}

}  // namespace toolkit
