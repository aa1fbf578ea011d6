/*
 * Builds the state with a cleared candidate list and maps dimensions 0 to 4 onto its five
 * magic-line arrays.
 */
#include "hypercube/core/state.h"

namespace hypercube {

HypercubeState::HypercubeState() { clearCandidates(*this); }

void clearCandidates(HypercubeState& state) {
  for (auto& row : state.potBaseLines) {
    for (auto& entry : row) entry.assign(1, '-');
  }
}

int* magicLine(HypercubeState& state, int dimension) {
  int* const lines[5] = {state.rows, state.colu, state.pill, state.file, state.five};
  // dimension must be 0 to 4; it indexes the array with no check.
  return lines[dimension];
}

const int* magicLine(const HypercubeState& state, int dimension) {
  // The cast only reaches the lookup, which writes nothing.
  return magicLine(const_cast<HypercubeState&>(state), dimension);
}

void keepFinishedHypercube(HypercubeState& state) {
  for (int d = 0; d < 5; ++d) {
    const int* line = magicLine(state, d);
    for (int t = 0; t < 32; ++t) state.showHypercube[t][d] = line[t];
  }
}

}  // namespace hypercube
