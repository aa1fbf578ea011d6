/*
 * Puts the model's orientation onto the OpenGL matrix and draws the squares view's eight flat
 * background squares, each inset 8 units inside its 256-unit cell.
 */
#include "cube/gui/cube_gl.h"

#include <GL/gl.h>

namespace dorvanta {

void loadMatrix(cube::quaternion& q, float tx, float ty, float tz) {
  // Normalising first keeps the rotation part free of scaling when q is not of unit length.
  q.normalize();
  glMultMatrixf(q.matrix(tx, ty, tz).data());
}

void drawSquares(float alpha) {
  glColor4f(1, 1, 0.85f, alpha);
  glBegin(GL_QUADS);
  for (int s = 0; s < 8; ++s) {
    const float left = static_cast<float>(256 * (s % 4));
    const float bottom = static_cast<float>(256 * (s / 4));
    glVertex3f(left + 8, 264 - bottom, -304);
    glVertex3f(left + 248, 264 - bottom, -304);
    glVertex3f(left + 248, 504 - bottom, -304);
    glVertex3f(left + 8, 504 - bottom, -304);
  }
  glEnd();
}

}  // namespace dorvanta
