// The OpenGL half of the button grid.
#include <GL/gl.h>

#include "toolkit/rectangles.h"

namespace toolkit {

void listRect(rect r) {
  glVertex3f(r.left, r.bottom, r.z);
  glVertex3f(r.right, r.bottom, r.z);
  glVertex3f(r.right, r.top, r.z);
  glVertex3f(r.left, r.top, r.z);
}

// All cells in one draw: the same quads in the same order as one draw each, far
// cheaper for the software renderer on grids of hundreds of cells.
void rectangles::draw() const {
  glBegin(GL_QUADS);
  for (rect const& quad : quads()) listRect(quad);
  glEnd();
}

}  // namespace toolkit
