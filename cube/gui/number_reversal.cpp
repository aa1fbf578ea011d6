#include "cube/gui/number_reversal.h"

#include <algorithm>
#include <iterator>

#include "cube/core/transformations.h"

namespace dorvanta {

namespace {

void flip(cube::CubeState& s, int cell) { s.numberArray[cell] = 511 - s.numberArray[cell]; }

}  // namespace

void advanceReversal(DorvantaState& state, double now) {
  cube::CubeState& s = state.numbers;
  ViewState& a = state.animation;
  ControllerState& c = state.control;
  int& freezeSymbol = state.control.freezeSymbol;
  if (c.cubShift == cube::kReverseNumbers && freezeSymbol != cube::kReverseNumbers &&
      now - a.inverseTimer >= 0.1) {
    a.inverseTimer = now;
    flip(s, a.invCount % 512);
    ++a.invCount;
  }
  if (freezeSymbol == cube::kReverseNumbers) {
    for (int k = a.invCount % 2; k <= 1; ++k) {
      if (a.invCount % 1024 < 512) {
        flip(s, a.invCount % 512);
        ++a.invCount;
        if (a.invCount % 1024 == 512) {  // every cell flipped exactly once
          cube::commitReversedNumbers(s);
          c.starttimer = 0;
          freezeSymbol = kNoOperation;
          break;
        }
      } else {  // the preview had begun to turn cells back: walk back over them first
        flip(s, (a.invCount - 1) % 512);
        --a.invCount;
      }
    }
  }
  if (c.cubShift != cube::kOnCell && c.cubShift != cube::kReverseNumbers && a.invCount != 0 &&
      freezeSymbol != cube::kReverseNumbers) {
    std::copy(std::begin(s.cubArray), std::end(s.cubArray), s.numberArray);
    a.invCount = 0;
  }
}

void finishReversal(DorvantaState& state, double now) {
  // Each step flips at most two cells toward the 512th, where the reversal commits.
  while (state.control.freezeSymbol == cube::kReverseNumbers) advanceReversal(state, now);
}

}  // namespace dorvanta
