#include "toolkit/gui/glyph_quads.h"

#include <GL/gl.h>

#include <vector>

namespace toolkit {

namespace {

// One corner of a glyph's quad, in normalised device coordinates.
struct Corner {
  float s, t;
  float r, g, b, a;
  float x, y, z;
};

std::vector<Corner> queued;
int openBatches = 0;

// What drawing the glyphs changes, put back afterwards by hand: pushing and popping
// whole attribute groups costs more than the draw itself.
struct SavedState {
  GLint matrixMode, texture, textureEnvMode, alphaFunc;
  GLfloat alphaRef, colour[4], textureCoords[4];
  GLboolean texturing, alphaTest, lighting, culling;
};

void setEnabled(GLenum capability, GLboolean on) {
  if (on != GL_FALSE) {
    glEnable(capability);
  } else {
    glDisable(capability);
  }
}

SavedState enterGlyphState() {
  SavedState s{};
  glGetIntegerv(GL_MATRIX_MODE, &s.matrixMode);
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &s.texture);
  glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &s.textureEnvMode);
  glGetIntegerv(GL_ALPHA_TEST_FUNC, &s.alphaFunc);
  glGetFloatv(GL_ALPHA_TEST_REF, &s.alphaRef);
  glGetFloatv(GL_CURRENT_COLOR, s.colour);
  glGetFloatv(GL_CURRENT_TEXTURE_COORDS, s.textureCoords);
  s.texturing = glIsEnabled(GL_TEXTURE_2D);
  s.alphaTest = glIsEnabled(GL_ALPHA_TEST);
  s.lighting = glIsEnabled(GL_LIGHTING);
  s.culling = glIsEnabled(GL_CULL_FACE);

  // The corners are already in device coordinates.
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  // Bitmaps take the raster colour as it is and are never culled.
  if (s.lighting != GL_FALSE) glDisable(GL_LIGHTING);
  if (s.culling != GL_FALSE) glDisable(GL_CULL_FACE);
  if (s.texturing == GL_FALSE) glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, glyphTexture());
  if (s.textureEnvMode != GL_MODULATE) glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  // Only the glyphs' own pixels are drawn, as with bitmaps; the program's own alpha
  // test was applied to each text as it was queued.
  if (s.alphaTest == GL_FALSE) glEnable(GL_ALPHA_TEST);
  glAlphaFunc(GL_GREATER, 0);
  return s;
}

void leaveGlyphState(SavedState const& s) {
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(static_cast<GLenum>(s.matrixMode));
  if (s.lighting != GL_FALSE) glEnable(GL_LIGHTING);
  if (s.culling != GL_FALSE) glEnable(GL_CULL_FACE);
  setEnabled(GL_TEXTURE_2D, s.texturing);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(s.texture));
  if (s.textureEnvMode != GL_MODULATE) glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, s.textureEnvMode);
  setEnabled(GL_ALPHA_TEST, s.alphaTest);
  glAlphaFunc(static_cast<GLenum>(s.alphaFunc), s.alphaRef);
  glColor4fv(s.colour);
  glTexCoord4fv(s.textureCoords);
}

// Whether the program's alpha test lets fragments of this alpha through.
bool passesAlphaTest(float alpha) {
  if (glIsEnabled(GL_ALPHA_TEST) == GL_FALSE) return true;
  GLint function = GL_ALWAYS;
  GLfloat reference = 0;
  glGetIntegerv(GL_ALPHA_TEST_FUNC, &function);
  glGetFloatv(GL_ALPHA_TEST_REF, &reference);
  switch (function) {
    case GL_NEVER: return false;
    case GL_LESS: return alpha < reference;
    case GL_EQUAL: return alpha == reference;
    case GL_LEQUAL: return alpha <= reference;
    case GL_GREATER: return alpha > reference;
    case GL_NOTEQUAL: return alpha != reference;
    case GL_GEQUAL: return alpha >= reference;
    default: return true;
  }
}

}  // namespace

bool queueGlyphs(Glyph const* glyphs, char const* text) {
  GLboolean valid = GL_FALSE;
  glGetBooleanv(GL_CURRENT_RASTER_POSITION_VALID, &valid);
  if (valid == GL_FALSE) return true;
  float raster[4], colour[4], depthRange[2];
  GLint viewport[4];
  glGetFloatv(GL_CURRENT_RASTER_COLOR, colour);
  // The glyphs' own pixels are told apart by alpha: a transparent text cannot be.
  if (colour[3] <= 0) return false;
  bool const shown = passesAlphaTest(colour[3]);
  glGetFloatv(GL_CURRENT_RASTER_POSITION, raster);
  glGetFloatv(GL_DEPTH_RANGE, depthRange);
  glGetIntegerv(GL_VIEWPORT, viewport);

  // Window pixels to device coordinates; the depth back through the depth range.
  float const scaleX = 2.0f / static_cast<float>(viewport[2]);
  float const scaleY = 2.0f / static_cast<float>(viewport[3]);
  auto const deviceX = [&](int x) { return static_cast<float>(x - viewport[0]) * scaleX - 1.0f; };
  auto const deviceY = [&](int y) { return static_cast<float>(y - viewport[1]) * scaleY - 1.0f; };
  float const z = (2.0f * raster[2] - depthRange[0] - depthRange[1]) / (depthRange[1] - depthRange[0]);
  int const baseline = rasterPixel(raster[1]);
  float pen = raster[0];
  for (char const* c = text; *c != '\0'; ++c) {
    Glyph const& g = glyphs[static_cast<unsigned char>(*c)];
    if (g.width > 0 && shown) {
      int const left = rasterPixel(pen) + g.left, bottom = baseline + g.bottom;
      float const x0 = deviceX(left), x1 = deviceX(left + g.width);
      float const y0 = deviceY(bottom), y1 = deviceY(bottom + g.height);
      auto corner = [&](float s, float t, float x, float y) {
        queued.push_back({s, t, colour[0], colour[1], colour[2], colour[3], x, y, z});
      };
      corner(g.s0, g.t0, x0, y0);
      corner(g.s1, g.t0, x1, y0);
      corner(g.s1, g.t1, x1, y1);
      corner(g.s0, g.t1, x0, y1);
    }
    pen += g.advance;
  }
  glBitmap(0, 0, 0, 0, pen - raster[0], 0, nullptr);
  if (openBatches == 0) drawQueuedGlyphs();
  return true;
}

void openGlyphBatch() { ++openBatches; }

void closeGlyphBatch() {
  if (openBatches > 0 && --openBatches == 0) drawQueuedGlyphs();
}

void drawQueuedGlyphs() {
  if (queued.empty()) return;
  SavedState const saved = enterGlyphState();
  glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
  GLsizei const stride = sizeof(Corner);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  glEnableClientState(GL_VERTEX_ARRAY);
  glTexCoordPointer(2, GL_FLOAT, stride, &queued[0].s);
  glColorPointer(4, GL_FLOAT, stride, &queued[0].r);
  glVertexPointer(3, GL_FLOAT, stride, &queued[0].x);
  glDrawArrays(GL_QUADS, 0, static_cast<GLsizei>(queued.size()));
  glPopClientAttrib();
  leaveGlyphState(saved);
  queued.clear();
}

}  // namespace toolkit
