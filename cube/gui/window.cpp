/*
 * Sets the cube program's fixed OpenGL state for the current context; because the alpha test is
 * set to always pass, only code that changes glAlphaFunc discards fragments.
 */
#include "cube/gui/window.h"

#include <GL/gl.h>

namespace dorvanta {

void setOpenGlState() {
  glEnable(GL_BLEND);
  glEnable(GL_POINT_SMOOTH);
  glEnable(GL_LINE_SMOOTH);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_ALPHA_TEST);
  glAlphaFunc(GL_ALWAYS, 0);
  glClearColor(0.225f, 0.35f, 0.45f, 1.0f);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_NORMALIZE);
  glMatrixMode(GL_PROJECTION);
}

}  // namespace dorvanta
