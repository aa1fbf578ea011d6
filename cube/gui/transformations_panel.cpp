// Stage 1, "Transformations": the operation buttons, the small translucent
// orientation cube with its highlighted faces, edge lines and symbols, and the
// reversal of the numbers.
#include <GL/gl.h>

#include "cube/core/transformations.h"
#include "cube/gui/cube_gl.h"
#include "cube/gui/draw.h"
#include "cube/gui/number_reversal.h"
#include "cube/gui/screens.h"

namespace dorvanta {

namespace {

using toolkit::alignLeft;
using toolkit::alignRight;

void buttonTexts(const DorvantaState& state) {
  toolkit::TextBatch texts;
  // The top-left label offers the other view: the big cube while the squares are shown, the
  // squares while the big cube is shown.
  text(230, 610, 0, alignLeft, 8, yellow,
       !state.control.bigCube ? "Change to Big Cube!" : "Convert to Squares!");
  text(230, 580, 0, alignLeft, 8, yellow, "Rotate Clockwise");
  text(230, 555, 0, alignLeft, 8, yellow, "Counterclockwise");
  text(230, 525, 0, alignLeft, 8, yellow, "Reverse Numbers");
  text(794, 575, 0, alignRight, 8, yellow, "Parallel Plane");
  text(794, 550, 0, alignRight, 8, yellow, "Diagonal Plane 1");
  text(794, 525, 0, alignRight, 8, yellow, "Diagonal Plane 2");
  text(994, 575, 0, alignRight, 8, yellow, "Axis Line");
  text(994, 550, 0, alignRight, 8, yellow, "Edge Line");
  text(994, 525, 0, alignRight, 8, yellow, "Center Point");
  text(984, 610, 0, alignRight, 8, yellow, "Invert through! (Select type, then cube.)");
}

// Face placements of a symbol: P1 none, P2 a half turn, P3..P6 quarter turns
// onto the other faces; `q` adds a quarter turn about -z.
void placeSymbol(int list, int placement, bool q) {
  glPushMatrix();
  // Placement 1 and any unlisted value keep the front-face orientation; 3 and 4 tip the symbol
  // about x, and 5 and 6 turn it about y.
  switch (placement) {
    case 2: glRotatef(180, kHalfTurnAxis[0], kHalfTurnAxis[1], kHalfTurnAxis[2]); break;
    case 3: glRotatef(90, -1, 0, 0); break;
    case 4: glRotatef(90, 1, 0, 0); break;
    case 5: glRotatef(90, 0, 1, 0); break;
    case 6: glRotatef(90, 0, -1, 0); break;
    default: break;
  }
  // This rotation is issued after the face turn, so it acts first on the vertices, turning the
  // symbol within the front plane before that plane is carried to its face.
  if (q) glRotatef(90, 0, 0, -1);
  glCallList(static_cast<GLuint>(list));
  glPopMatrix();
}

void drawSymbol(int value, const SymbolLists& lists) {
  setColour(black);
  switch (value) {
    case cube::kRotateClockwise:
    case cube::kCounterclockwise:
      for (int p = 1; p <= 6; ++p)
        placeSymbol(value == cube::kRotateClockwise ? lists.clockwise : lists.counterclockwise, p, false);
      break;
    case cube::kParallelPlane:
      // Only placements 3 to 6 get the extra quarter turn; the front and back faces keep the
      // list's own orientation.
      for (int p = 1; p <= 6; ++p) placeSymbol(lists.faceInvert, p, p >= 3);
      break;
    case cube::kDiagonalPlane1:
      // Both diagonal planes use one list and differ only in which placements get the quarter
      // turn: the even ones here, the odd ones for plane 2.
      for (int p = 1; p <= 6; ++p) placeSymbol(lists.diagonalInvert, p, p % 2 == 0);
      break;
    case cube::kDiagonalPlane2:
      for (int p = 1; p <= 6; ++p) placeSymbol(lists.diagonalInvert, p, p % 2 == 1);
      break;
    case cube::kAxisLine:
      for (int p = 1; p <= 6; ++p) {
        placeSymbol(lists.faceLineInvert, p, false);
        // Each face gets the list twice, the second copy turned a quarter, so two crossed sets of
        // marks appear.
        placeSymbol(lists.faceLineInvert, p, true);
      }
      break;
    case cube::kEdgeLine:
      // Only placements 1, 3 and 5 are used.
      for (int p : {1, 3, 5}) placeSymbol(lists.edgeLineInvert, p, false);
      break;
    case cube::kCenterPoint: placeSymbol(lists.centerPoint, 1, false); break;
    default: break;
  }
}

void faceOutline(const cube::vector (&corners)[4]) {
  glBegin(GL_LINE_LOOP);
  for (const cube::vector& p : corners) glVertex3f(p.x, p.y, p.z);
  glEnd();
}

void orientationCube(const DorvantaState& state, const SymbolLists& symbols) {
  cube::TransformState const& v = state.view3d;
  int const cubShift = state.control.cubShift, freezeSymbol = state.control.freezeSymbol;
  glPushMatrix();
  glTranslatef(512, 572, -40);
  glPushMatrix();
  float width = 1;
  // The current line width is read once and restored after each thicker highlight.
  glGetFloatv(GL_LINE_WIDTH, &width);
  // Face-pair names map by cubShift % 3 to sides 0 to 2 and by cubShift % 3 + 3 to the sides
  // opposite; for example, 16 gives sides 1 and 4.
  if (cubShift >= cube::kFacePairZ && cubShift <= cube::kFacePairX) {
    glLineWidth(2);
    glColor3f(cube::colorM[0], cube::colorM[1], cube::colorM[2]);
    // These outlines, and the translucent faces after the inner pop, are drawn without the
    // orientation matrix, so the corners stored in cubeSides are used as they are.
    faceOutline(v.cubeSides[cubShift % 3 + 3]);
    faceOutline(v.cubeSides[cubShift % 3]);
    glLineWidth(width);
  }
  // A local copy is handed to loadMatrix, so whatever it does to its argument leaves the view's
  // own orientation untouched.
  cube::quaternion orientation = v.cubeOrientation;
  loadMatrix(orientation, 0, 0, 0);
  glRotatef(30, 1, -1, 0);
  if (cubShift >= cube::kFirstEdgeLine && cubShift <= cube::kLastEdgeLine) {
    glLineWidth(3);
    setColour(yellow);
    const cube::vector* line = cube::edgelines[cubShift % 6];
    glBegin(GL_LINES);
    glVertex3f(line[0].x, line[0].y, line[0].z);
    glVertex3f(line[1].x, line[1].y, line[1].z);
    glEnd();
    glLineWidth(width);
  }
  // Both the hovered and the chosen symbol are shown, in the order of their values.
  int const first = cubShift < freezeSymbol ? cubShift : freezeSymbol;
  int const second = cubShift < freezeSymbol ? freezeSymbol : cubShift;
  drawSymbol(first, symbols);
  // When the hovered and the chosen values are equal, the symbol is drawn only once.
  if (second != first) drawSymbol(second, symbols);
  glPopMatrix();
  glBegin(GL_QUADS);
  for (int i = 0; i < 6; ++i) {
    // The six faces are drawn in the order that alphaLevel lists them, each in its colour from
    // colorScheme.
    int const f = v.alphaLevel[i];
    setColour(v.colorScheme[f]);
    for (const cube::vector& p : v.cubeSides[f]) glVertex3f(p.x, p.y, p.z);
  }
  glEnd();
  glPopMatrix();
}

}  // namespace

void drawTransformationsPanel(DorvantaState& state, double now, const SymbolLists& symbols) {
  buttonTexts(state);
  // The reversal steps once for each frame in which this panel is drawn, before the orientation
  // cube.
  advanceReversal(state, now);
  orientationCube(state, symbols);
  int const cubShift = state.control.cubShift;
  if (cubShift >= cube::kChangeView && cubShift <= cube::kCenterPoint) {  // the buttons
    setColour(greenPlus);
    outline(endText[cubShift - 5]);
  }
}

}  // namespace dorvanta
