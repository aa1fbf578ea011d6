// Writes the file that dorvanta's end-to-end journeys must save, computed with
// the core library alone: dorvanta_expected_file <journey> <path>.
//   base-cubes:       conformations 0, 3, 5, 8, 16, 24, 32, 35, 64, finished.
//   transformations:  the same cube, "Rotate Clockwise" on the front face,
//                     "Center Point", then x position 4 typed in the editor.
#include <cstring>
#include <fstream>
#include <iostream>

#include "cube/core/building.h"
#include "cube/core/cube_numbers.h"
#include "cube/core/file.h"
#include "cube/core/transformations.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: dorvanta_expected_file base-cubes|transformations PATH\n";
    return 2;
  }
  cube::CubeState s;
  cube::TransformState t;
  for (int i : {0, 3, 5, 8, 16, 24, 32, 35, 64}) cube::addBaseCube(s, i);
  cube::finishCube(s);
  if (std::strcmp(argv[1], "transformations") == 0) {
    cube::transformations(s, t, cube::kRotateClockwise, cube::kFacePairZ);
    cube::transformations(s, t, cube::kCenterPoint, cube::kCenterPoint);
    s.xposition = 3;
    cube::moveToZeroPosition(s);
  } else if (std::strcmp(argv[1], "base-cubes") != 0) {
    std::cerr << "unknown journey " << argv[1] << "\n";
    return 2;
  }
  std::ofstream out(argv[2], std::ios::binary);
  cube::writeCubeToFile(out, s);
  return out ? 0 : 1;
}
