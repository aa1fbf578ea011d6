#pragma once

namespace cube {

// A point or direction in cube space; the magic-sum checker stores whole
// cell coordinates in it.
struct vector {
  float x, y, z;
};

}  // namespace cube
