#pragma once
// The tables of the cube being built, shown, checked and saved. The GUI embeds
// one CubeState in its own state; tests build a fresh one per case.
#include "cube/core/base_lines.h"
#include "cube/core/vector2d.h"

namespace cube {

struct CubeState {
  // Code slot of every base line, base cube b axis a at 3b + a (3 = not chosen).
  int newCode[27];
  int sortCode[27];    // working copy for Reverse and the canonical form
  int uniqueCode[27];  // canonical form of the finished cube
  int finalCode[27];   // the finished cube as built, kept for "Reset"

  int cubArray[kCells];     // numbers as shown (moved so that 0 is at the zero position)
  int cubesArray[kCells];   // scratch; the unshifted numbers after codeReorder
  int finalArray[kCells];   // finished numbers, kept for "Reset"
  int numberArray[kCells];  // copy taken when the cube is finished

  // Base line being placed on each axis, one entry per position in string
  // order (Base Cubes mode: a word per position, one bit per base cube).
  int row[8], col[8], pil[8];

  int bcubenum;                         // base cubes completed (0..9), Base Lines / Base Cubes mode
  int pick;                             // axis being chosen, or the slot being edited, or the axis to reverse
  int showFullCodes[kBaseCubeCount];    // conformation of each base cube, 100 = none
  int onoff[kConformationCount];        // enable flags of the current choice buttons
  int questionMarks;                    // unchosen slots in newCode
  int xposition, yposition, zposition;  // where the zero of the cube is moved
  int freezeelem;                       // Base Line Array mode: slot item (12..38) whose list is open, 0 none
  int bitCode;                          // 1 when numbers are shown 1..512 instead of 0..511

  // Magic-sum checker.
  vector additionSet[8];
  int maxInstance;
  int additionSum;

  CubeState();
};

inline CubeState::CubeState()
    : newCode{},
      sortCode{},
      uniqueCode{},
      finalCode{},
      cubArray{},
      cubesArray{},
      finalArray{},
      numberArray{},
      row{},
      col{},
      pil{},
      bcubenum(0),
      pick(0),
      showFullCodes{},
      onoff{},
      questionMarks(27),
      xposition(0),
      yposition(0),
      zposition(0),
      freezeelem(0),
      bitCode(0),
      additionSet{},
      maxInstance(0),
      additionSum(0) {
  for (int& slot : newCode) slot = kUnchosenSlot;
  for (int& c : showFullCodes) c = kNoConformation;
  for (int& flag : onoff) flag = 1;
  for (int n = 0; n < 8; ++n) additionSet[n] = {static_cast<float>(n), 0.0f, 0.0f};
}

}  // namespace cube
