#pragma once
// The inversion and rotation symbols drawn on the small model cube of the
// "Transformations" panel: one OpenGL display list each, in the model's
// coordinates (half-edge 40; z = 41 lies just above the front face).

namespace dorvanta {

struct SymbolLists {
  int clockwise = 0;         // arrow turning clockwise over the front face
  int counterclockwise = 0;  // its mirror image
  int faceInvert = 0;        // mirror plane x = 0 across the front face, with arrows
  int diagonalInvert = 0;    // mirror plane along the diagonal, with arrows
  int faceLineInvert = 0;    // the z axis as a dashed line, with arrows
  int edgeLineInvert = 0;    // two edge lines through the centre and their edge marks
  int centerPoint = 0;       // a small sphere at the centre
};

// Builds the seven lists; needs the window's OpenGL context. Called once at start-up.
void invertCube(SymbolLists& lists);

// Placement P2, the symbols of the front face carried to the back face: a
// half turn about the vertical axis, so that P1, P5, P2 and P6 are the four
// quarter turns about y and a symbol reads the same way on all four side faces.
inline constexpr float kHalfTurnAxis[3] = {0, 1, 0};

}  // namespace dorvanta
