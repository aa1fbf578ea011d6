/*
 * Wraps immediate-mode OpenGL and GLUT bitmap text in small drawing helpers. Colours are
 * four-float arrays, and a negative alpha argument keeps the colour's own alpha. Text goes through
 * toolkit::glWrite in a font chosen by number. Rectangles share one corner order, and ellipses are
 * built from 41 vertices.
 */
#include "cube/gui/draw.h"

#include <GL/freeglut.h>

#include <cmath>
#include <cstdio>

namespace dorvanta {

const Colour yellow{1, 1, 0, 1}, paleYellow{1, 1, 0.85f, 1}, greenPlus{0, 1, 0, 1}, paleRed{1, 0.7f, 0.7f, 1},
    blue{0, 0, 1, 1}, redPlus{1, 0, 0, 1}, black{0, 0, 0, 1}, white{1, 1, 1, 1}, gray{0.7f, 0.7f, 0.7f, 1};

void* fontNumber(int font) {
  // Any number outside 3..7, font 8 included, falls to Helvetica 18.
  switch (font) {
    case 3: return GLUT_BITMAP_8_BY_13;
    case 4: return GLUT_BITMAP_TIMES_ROMAN_10;
    case 5: return GLUT_BITMAP_TIMES_ROMAN_24;
    case 6: return GLUT_BITMAP_HELVETICA_10;
    case 7: return GLUT_BITMAP_HELVETICA_12;
    default: return GLUT_BITMAP_HELVETICA_18;
  }
}

void text(float x, float y, float z, toolkit::alignment align, int font, const float* colour,
          const std::string& s, float alpha) {
  float c[4] = {colour[0], colour[1], colour[2], alpha < 0 ? colour[3] : alpha};
  toolkit::glWrite(x, y, z, align, fontNumber(font), c, s);
}

std::string format(const char* fmt, int value) {
  char buffer[64];
  // snprintf cuts output longer than 63 characters, and any int fits well within that.
  std::snprintf(buffer, sizeof buffer, fmt, value);
  return buffer;
}

void twoPartLabel(float x, float y, float z, toolkit::alignment align, const float* colour, const char* name,
                  float digitDx) {
  std::string const s(name);
  // An empty name draws nothing, and a single letter draws no second part.
  if (s.empty()) return;
  text(x, y, z, align, 8, colour, s.substr(0, 1));
  // For example, "C5" puts "C" at (x, y) and "5" at (x + 11, y - 3).
  if (s.size() > 1) text(x + digitDx, y - 3, z, align, 6, colour, s.substr(1));
}

void setColour(const float* colour, float alpha) {
  glColor4f(colour[0], colour[1], colour[2], alpha < 0 ? colour[3] : alpha);
}

namespace {

// The corners lower left, lower right, upper right, upper left.
void rectangle(GLenum mode, float left, float bottom, float right, float top, float z) {
  glBegin(mode);
  glVertex3f(left, bottom, z);
  glVertex3f(right, bottom, z);
  glVertex3f(right, top, z);
  glVertex3f(left, top, z);
  glEnd();
}

void ellipseVertices(float x0, float y0, float rx, float ry, float z) {
  // k from 0 to 40 in steps of π/20 gives 41 vertices, the last about a full turn round, back at
  // the first.
  for (int k = 0; k <= 40; ++k) {
    double const angle = k * 3.14159 / 20;
    glVertex3f(x0 + rx * static_cast<float>(std::cos(angle)), y0 + ry * static_cast<float>(std::sin(angle)),
               z);
  }
}

}  // namespace

void lineLoop(float left, float bottom, float right, float top, float z) {
  rectangle(GL_LINE_LOOP, left, bottom, right, top, z);
}

void outline(const rect& r) { lineLoop(r.left, r.bottom, r.right, r.top, r.z); }

void lineLoop(const rect& r, float z) { lineLoop(r.left, r.bottom, r.right, r.top, z); }

void quad(float left, float bottom, float right, float top, float z) {
  rectangle(GL_QUADS, left, bottom, right, top, z);
}

void ellipse(float x0, float y0, float rx, float ry, float z) {
  // The fill always sets black, and the colour stays black for whatever is drawn next.
  setColour(black);
  glBegin(GL_POLYGON);
  ellipseVertices(x0, y0, rx, ry, z);
  glEnd();
}

void quad(const rect& r, float z) { quad(r.left, r.bottom, r.right, r.top, z); }

void ellipse(const Oval& oval, float z) { ellipse(oval.x, oval.y, oval.rx, oval.ry, z); }

// Forwards to the float overload, which is declared in draw.h.
void ellipseOutline(const Oval& oval, float z) { ellipseOutline(oval.x, oval.y, oval.rx, oval.ry, z); }

void ellipseOutline(float x0, float y0, float rx, float ry, float z) {
  glBegin(GL_LINE_LOOP);
  ellipseVertices(x0, y0, rx, ry, z);
  glEnd();
}

}  // namespace dorvanta
