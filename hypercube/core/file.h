#pragma once

#include <ostream>
#include <string>

#include "hypercube/core/state.h"

namespace hypercube {

// Writes the hypercube's text file: its five magic lines (showHypercube[t][d])
// and the table of base-line texts, 62 lines each ending in CR LF. The stream
// must be open in binary mode (the line ends are written as they stand).
void writeCubeToFile(std::ostream& out, const int (*showHypercube)[5],
                     const std::string (*alphaBaseLines)[5]);
void writeCubeToFile(std::ostream& out, const HypercubeState& state);

}  // namespace hypercube
