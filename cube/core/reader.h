#pragma once
// The strict reader of the cube's text file (see file.h): it rebuilds the cube
// from the nine base cubes' codes, the offset and the zero vector, and checks
// the magic lines and the planes against that rebuild.
#include <optional>
#include <string>
#include <string_view>

#include "cube/core/cube_state.h"

namespace cube {

// What a cube file holds: enough to show the cube as it was saved.
struct CubeFile {
  int slots[27];  // code slot of every base line, base cube b axis a at 3b + a
  int offset;     // 1 when the planes count from 1 ("One offset")
  int zero[3];    // the zero position (x, y, z)
};

// A file read as far as its own form goes.
struct CubeFileReading {
  std::string error;     // why the file is not a cube file ("line N: ..."); empty when it is
  CubeFile file{};       // codes, offset and zero vector as written
  int planes[kCells]{};  // the planes as written (offset included), cell x + 8y + 64z
  // Empty, or the first place where the file disagrees with the cube built from
  // its codes (codes that are not one A, one B and one C per base cube or are
  // not uniform, a magic line, the zero vector, the offset or a plane value).
  std::string mismatch;
};

// Reads the file's form: the planes can be checked on their own even when
// mismatch is set (a file whose planes were edited by hand).
CubeFileReading readCubePlanes(std::string_view text);

// The reader of the program: the file exactly as dorvanta saves it (CR LF or LF
// line ends), or nothing and `error` set to the first problem.
std::optional<CubeFile> readCubeFile(std::string_view text, std::string& error);

// Shows a file's cube as finished: codes and numbers, the kept copies of the
// finished cube (zero at (0, 0, 0), as "Reset" restores it) and its canonical
// form, then the zero moved to the saved position and the saved numbering.
void applyCubeFile(CubeState& s, const CubeFile& file);

}  // namespace cube
