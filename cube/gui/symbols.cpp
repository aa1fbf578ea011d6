/*
 * Builds the seven symbol display lists of the orientation cube from small drawing helpers. Each
 * helper emits line segments, dashes, triangles or a sphere in model coordinates, mostly in the
 * plane just above the front face. buildList wraps one helper in a compiled list that first sets
 * the colour to black, and invertCube stores the seven ids. Compiling needs a current OpenGL
 * context, and any glLineWidth change made inside a helper is recorded into its list and set back
 * to 1 before the list ends.
 */
#include "cube/gui/symbols.h"

#include <GL/freeglut.h>

#include <cmath>
#include <initializer_list>

namespace dorvanta {

namespace {

constexpr float kSymbolColor[4] = {0, 0, 0, 1};  // black
constexpr float kAbove = 41;                     // just above the front face z = 40

struct Segment {
  float x0, y0, x1, y1;
};

// Line segments in the plane z = 41.
void frontSegments(std::initializer_list<Segment> segments) {
  glBegin(GL_LINES);
  for (const Segment& s : segments) {
    glVertex3f(s.x0, s.y0, kAbove);
    glVertex3f(s.x1, s.y1, kAbove);
  }
  glEnd();
}

// Dashes of `length` every `every` units along direction d (per unit of the
// parameter), for parameters from `from` down to `to`.
void dashes(float from, float to, float every, float length, float dx, float dy, float dz, float z0) {
  glBegin(GL_LINES);
  // The loop steps down while t stays above `to`, so from 40 to -40 every 4 gives 20 dashes, the
  // last one starting at -36.
  for (float t = from; t > to; t -= every) {
    glVertex3f(t * dx, t * dy, z0 + t * dz);
    // Each dash runs from t back to t - length along d, so with d (0, -1, 0) the dash at t 40
    // spans y -40 to -38.
    glVertex3f((t - length) * dx, (t - length) * dy, z0 + (t - length) * dz);
  }
  glEnd();
}

// A filled triangle with its outline, and an arc of radius 25 in 10 steps of
// 9 degrees starting at `startDegrees`.
void turningArrow(float side, float startDegrees) {
  // The same three corners are drawn first filled and then as a closed loop, which gives the
  // arrowhead an outline.
  for (const GLenum mode : {GL_TRIANGLES, GL_LINE_LOOP}) {
    glBegin(mode);
    glVertex3f(side * 21, 4, kAbove);
    glVertex3f(side * 29, 4, kAbove);
    glVertex3f(side * 25, -10, kAbove);
    glEnd();
  }
  glBegin(GL_LINE_STRIP);
  for (int step = 0; step <= 10; ++step) {
    // Ten steps of 9 degrees cover a quarter circle: the clockwise arrow's arc runs from 0 to 90
    // degrees, the counterclockwise one's from 90 to 180.
    const double angle = (startDegrees + 9.0 * step) / 180.0 * 3.14159;
    glVertex3f(static_cast<float>(25 * std::cos(angle)), static_cast<float>(25 * std::sin(angle)), kAbove);
  }
  glEnd();
}

void faceInvert() {
  dashes(40, -40, 4, 2, 0, -1, 0, kAbove);
  frontSegments({{-25, -21, 25, -21},
                 {-25, -21, -18, -28},
                 {-25, 11, 25, 11},
                 {-25, 11, -18, 4},
                 {-25, -13, 25, -13},
                 {25, -13, 16, -6},
                 {-25, 19, 25, 19},
                 {25, 19, 16, 26}});
}

void diagonalInvert() {
  dashes(40, -40, 4, 2, 1, 1, 0, kAbove);
  frontSegments({{-30, 10, 10, -30},
                 {-30, 10, -30, 0},
                 {-25, 15, 15, -25},
                 {-15, 25, -15, 15},
                 {-15, 25, 25, -15},
                 {15, -15, 15, -25},
                 {-10, 30, 30, -10},
                 {30, 0, 30, -10}});
}

void faceLineInvert() {
  glLineWidth(2);
  // With direction (0, 0, 1) and no offset, the dashes run along the z axis through x = y = 0,
  // from 100 down towards -100.
  dashes(100, -100, 10, 3, 0, 0, 1, 0);
  glLineWidth(1);
  frontSegments({{-30, 25, 25, -30},
                 {-30, 25, -30, 18},
                 {-4, 30, -4, -30},
                 {-4, 30, -10, 24},
                 {-25, 30, 30, -25},
                 {30, -25, 30, -18},
                 {4, 30, 4, -30},
                 {4, -30, 10, -24}});
}

void edgeLineInvert() {
  glLineWidth(8);
  glBegin(GL_LINES);
  // Each bar joins two points 10 apart on an edge of the cube of half-edge 40, for example (5, 40,
  // 40) to (-5, 40, 40) on the top front edge.
  const float bars[4][6] = {{5, 40, 40, -5, 40, 40},
                            {5, -40, -40, -5, -40, -40},
                            {-40, 5, 40, -40, -5, 40},
                            {40, 5, -40, 40, -5, -40}};
  for (const auto& bar : bars) {
    glVertex3f(bar[0], bar[1], bar[2]);
    glVertex3f(bar[3], bar[4], bar[5]);
  }
  glEnd();
  glLineWidth(2);
  // Directions (0, 1, 1) and (-1, 0, 1) run the two dashed lines diagonally through the centre.
  dashes(120, -110, 12, 5, 0, 1, 1, 0);
  dashes(120, -110, 12, 5, -1, 0, 1, 0);
  glLineWidth(1);
}

int buildList(void (*shape)()) {
  // glGenLists returns 0 when it cannot allocate a list, and that 0 would be stored as the id.
  const int id = static_cast<int>(glGenLists(1));
  glNewList(static_cast<GLuint>(id), GL_COMPILE);
  glColor4fv(kSymbolColor);
  shape();
  glEndList();
  return id;
}

}  // namespace

void invertCube(SymbolLists& lists) {
  // Lambdas without captures convert to the plain function pointer that buildList takes.
  lists.clockwise = buildList([] { turningArrow(1, 0); });
  lists.counterclockwise = buildList([] { turningArrow(-1, 90); });
  lists.faceInvert = buildList(faceInvert);
  lists.diagonalInvert = buildList(diagonalInvert);
  lists.faceLineInvert = buildList(faceLineInvert);
  lists.edgeLineInvert = buildList(edgeLineInvert);
  lists.centerPoint = buildList([] { glutSolidSphere(5, 10, 10); });
}

}  // namespace dorvanta
