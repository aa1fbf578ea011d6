/*
 * Thin immediate-mode OpenGL wrappers: each sets the current colour, when given one, and emits a
 * single primitive between glBegin and glEnd. The colour stays current for whatever is drawn next.
 */
#include "tesseract/gui/draw.h"

#include <GL/gl.h>

namespace quelvarin::draw {

void setColour(const float* colour) { glColor4fv(colour); }

void outline(toolkit::rect r) {
  glBegin(GL_LINE_LOOP);
  // listRect supplies the loop's corner vertices.
  toolkit::listRect(r);
  glEnd();
}

void outline(toolkit::rect r, const float* colour) {
  setColour(colour);
  outline(r);
}

void fill(float left, float right, float top, float bottom, float z, const float* colour) {
  setColour(colour);
  glBegin(GL_QUADS);
  toolkit::listRect({left, right, top, bottom, z});
  glEnd();
}

void triangle(float x0, float y0, float x1, float y1, float x2, float y2, float z, const float* colour) {
  setColour(colour);
  glBegin(GL_TRIANGLES);
  glVertex3f(x0, y0, z);
  glVertex3f(x1, y1, z);
  glVertex3f(x2, y2, z);
  glEnd();
}

}  // namespace quelvarin::draw
