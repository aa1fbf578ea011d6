#pragma once

#include "hypercube/core/state.h"

// The four searches for base lines that keep the table uniform. Each call is one
// trial; a caller advances a search by calling it as often as it likes (one
// trial per idle pass, or as many as fit in a time slice) and applies the stop
// rules after each trial: the row search stops at 25 hits, the D scan at 125
// hits or after D127, the E scan at 125 hits, the E group search when hits
// exceeds 124 (1000 included). Hits go into potBaseLines in reading order.
// Random draws come from rand(), reduced with %. The table is never changed.
// The first trial after the table changes prepares the search (a few ms); every
// later trial on the same table is cheap.
namespace hypercube {

// Row search: draws a permutation and the B, C, D and E indexes (in this order),
// puts the complete row into row `order` and, when the table stays uniform,
// lists its five texts in row `hits` of the candidate list. Leaves good at 0.
void findNext(HypercubeState& state);

// D scan: the caller has put D line dValue into row order - 1, column dSpot;
// lists "D" and dValue when the table is uniform. Leaves good at 0.
void findNextd(HypercubeState& state);

// E scan: draws an E index k and lists "E" and k when the table is uniform with
// E line k in row order - 1, column eSpot.
void findNexte(HypercubeState& state);

// E group search: the first member - 1 entries of group are the E lines above
// the free cell in its column. Sets hits to 1000 when they are not balanced;
// otherwise draws an E index k and lists "E" and k when all member lines are.
void findeSet(HypercubeState& state);

}  // namespace hypercube
