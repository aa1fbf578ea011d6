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

void rectangles::draw() const {
  for (rect const& quad : quads()) {
    glBegin(GL_QUADS);
    listRect(quad);
    glEnd();
  }
}

}  // namespace toolkit
