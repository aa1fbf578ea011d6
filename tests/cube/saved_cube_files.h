#pragma once
// Cube files as dorvanta saves them, written by the core writer from finished
// cubes reached the way the journeys reach them.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "cube/core/building.h"
#include "cube/core/cube_numbers.h"
#include "cube/core/file.h"
#include "cube/core/transformations.h"
#include "tests/cube/example_cube.h"

namespace cube::testing {

// The bytes writeCubeToFile writes for the cube as shown.
inline std::string savedCubeBytes(const CubeState& s) {
  const auto path =
      std::filesystem::temp_directory_path() / ("saved_cube_" + std::to_string(::getpid()) + ".txt");
  {
    std::ofstream out(path, std::ios::binary);
    writeCubeToFile(out, s);
  }
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  std::filesystem::remove(path);
  return bytes.str();
}

struct SavedCube {
  const char* name;
  std::string bytes;
};

// The finished example cube after the steps of one journey.
inline std::vector<SavedCube> savedCubeFiles() {
  std::vector<SavedCube> files;
  auto finished = [] {
    CubeState s = exampleCube();
    finishCube(s);
    return s;
  };
  {
    CubeState s = finished();
    files.push_back({"base cubes journey", savedCubeBytes(s)});
    s.bitCode = 1;
    files.push_back({"counted from 1", savedCubeBytes(s)});
  }
  {
    CubeState s = finished();
    TransformState t;
    transformations(s, t, kRotateClockwise, kFacePairZ);
    transformations(s, t, kCenterPoint, kCenterPoint);
    s.xposition = 3;
    moveToZeroPosition(s);
    files.push_back({"transformations journey", savedCubeBytes(s)});
  }
  {
    CubeState s = finished();
    s.xposition = 3;
    s.yposition = 5;
    s.zposition = 1;
    moveToZeroPosition(s);
    s.bitCode = 1;
    files.push_back({"zero at (3,5,1), counted from 1", savedCubeBytes(s)});
    std::transform(std::begin(s.cubArray), std::end(s.cubArray), s.numberArray,
                   [](int n) { return 511 - n; });
    commitReversedNumbers(s);
    files.push_back({"numbers reversed", savedCubeBytes(s)});
  }
  {
    // Built base line by base line: the first offered code every time.
    CubeState s;
    for (int step = 0; step < 27; ++step)
      addBaseLine(s, static_cast<int>(std::find(s.onoff, s.onoff + kCodeCount, 1) - s.onoff));
    finishCube(s);
    files.push_back({"base lines, first offered codes", savedCubeBytes(s)});
  }
  return files;
}

}  // namespace cube::testing
