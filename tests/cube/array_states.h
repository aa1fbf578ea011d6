#pragma once
// States of Base Line Array mode for the tests and the benchmark: the hard
// states a user can reach and random walks of a user choosing options.
#include <random>
#include <vector>

#include "cube/core/building.h"
#include "cube/core/cube_state.h"
#include "cube/core/setbuttons.h"

namespace cube::testing {

// A slot about to be opened: the slots chosen so far and the slot `pick`.
struct ArrayState {
  int newCode[27];
  int pick;
};

inline CubeState toCubeState(const ArrayState& a) {
  CubeState s;
  for (int k = 0; k < 27; ++k) s.newCode[k] = a.newCode[k];
  s.pick = a.pick;
  return s;
}

// `count` base cubes with `slot` on `axis` and nothing else; open slot `pick`.
inline ArrayState repeatedLine(int count, int axis, int slot, int pick) {
  ArrayState a{};
  for (int& v : a.newCode) v = kUnchosenSlot;
  for (int b = 0; b < count; ++b) a.newCode[3 * b + axis] = slot;
  a.pick = pick;
  return a;
}

// The states in which a user opens slots one after another and takes a random
// enabled option (sometimes "?", which clears the slot again).
inline std::vector<ArrayState> randomWalk(unsigned seed, int steps, double clearChance) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> chance(0.0, 1.0);
  CubeState s;
  std::vector<ArrayState> seen;
  for (int step = 0; step < steps; ++step) {
    s.pick = static_cast<int>(rng() % 27);
    ArrayState a{};
    for (int k = 0; k < 27; ++k) a.newCode[k] = s.newCode[k];
    a.pick = s.pick;
    seen.push_back(a);
    setAllCodes(s);
    std::vector<int> options;
    for (int o = 0; o < kSlotCount; ++o)
      if (s.onoff[o] && o != kUnchosenSlot) options.push_back(o);
    const bool clear = options.empty() || chance(rng) < clearChance;
    const int option = clear ? kUnchosenSlot : options[rng() % options.size()];
    setSlot(s, s.pick, option);
  }
  return seen;
}

}  // namespace cube::testing
