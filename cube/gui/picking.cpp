/*
 * Finds which named primitive of the small model cube lies under a canvas point, using OpenGL
 * selection mode. The three selector functions draw invisible geometry with names pushed onto the
 * name stack. pickSymbol sets a pick projection over the 1024 x 640 canvas, draws one selector
 * with the panel's transform, then scans the hit records for the smallest minimum depth. The
 * selection buffer is one static array, reused by every call.
 */
#include "cube/gui/picking.h"

#include <GL/freeglut.h>
#include <GL/glu.h>

#include <cstdio>

#include "cube/core/transform_state.h"
#include "cube/core/transformations.h"
#include "cube/gui/cube_gl.h"

namespace dorvanta {

namespace {

GLuint selectionBuffer[256];

void face(int f) {
  glBegin(GL_QUADS);
  for (const cube::vector& corner : cube::cubeStatic[f]) glVertex3f(corner.x, corner.y, corner.z);
  glEnd();
}

}  // namespace

void faceSelector() {
  for (int f = 0; f < 3; ++f) {
    // Faces f and f + 3 are pushed under one name, so a hit on either face picks the pair.
    glPushName(static_cast<GLuint>(cube::kFacePairZ + f));
    face(f);
    face(f + 3);
    glPopName();
  }
}

void facePreSelector() {
  for (int f = 0; f < 6; ++f) {
    glPushName(static_cast<GLuint>(cube::kFacePairZ + f));
    face(f);
    glPopName();
  }
}

void edgeSelector() {
  for (int k = 0; k < 6; ++k) {
    glPushName(static_cast<GLuint>(cube::kFirstEdgeLine + k));
    glBegin(GL_LINES);
    for (const cube::vector& end : cube::edgelines[k]) glVertex3f(end.x, end.y, end.z);
    glEnd();
    glPopName();
  }
}

int pickSymbol(cube::quaternion& orientation, int x, int y, void (*draw)(), double size,
               void (*reshape)(int width, int height)) {
  glSelectBuffer(256, selectionBuffer);
  glRenderMode(GL_SELECT);
  glInitNames();
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  GLint viewport[4] = {0, 0, 1024, 640};
  gluPickMatrix(x, y, size, size, viewport);
  glOrtho(0, 1024, 0, 640, -1000, 1000);
  // The small cube as the panel draws it: turned by the view orientation,
  // placed at (512, 572, -40), and tilted to show its top, right and front.
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  loadMatrix(orientation, 512, 572, -40);
  glRotatef(30, 1, -1, 0);
  draw();
  glPopMatrix();
  // Leaving selection mode returns the number of hit records, or a negative count if the 256-entry
  // buffer overflowed; a negative count makes the loop below run no times.
  const GLint hits = glRenderMode(GL_RENDER);

  int picked = -1;
  GLuint nearest = 0;
  const GLuint* record = selectionBuffer;
  for (GLint h = 0; h < hits; ++h) {
    const GLuint names = record[0];
    const GLuint minDepth = record[1];
    if (names == 0) {
      std::printf("Warning: Nameless primitive was prerendered!\n");
    } else if (picked == -1 || minDepth < nearest) {
      // Each record holds the name count, the minimum depth, the maximum depth and then the names,
      // so record[3] is the first name pushed.
      picked = static_cast<int>(record[3]);
      nearest = minDepth;
    }
    record += 3 + names;
  }
  reshape(glutGet(GLUT_WINDOW_WIDTH), glutGet(GLUT_WINDOW_HEIGHT));
  return picked;
}

}  // namespace dorvanta
