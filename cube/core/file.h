#pragma once
// The cube's text file: magic lines through the zero, base line codes, zero
// position and the eight xy planes, CR LF at every line end.
#include <fstream>

#include "cube/core/cube_state.h"

namespace cube {

// cube is indexed [z][y][x]; codes holds code slots; offset (0 or 1) is added
// to the plane values only; (xp, yp, zp) is the zero position.
void writeCubeToFile(std::ofstream& out, int cube[8][8][8], int codes[9][3], int offset, int xp, int yp,
                     int zp);
// The cube as shown: cubArray, newCode, bitCode and the zero position.
void writeCubeToFile(std::ofstream& out, const CubeState& s);

}  // namespace cube
