// Stage 3, "Magic Constant": types, sub types, the sum and, in the 3-D view,
// the eight values with their coordinates and the scan buttons.
#include <GL/gl.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "cube/core/checker.h"
#include "cube/gui/draw.h"
#include "cube/gui/screens.h"

namespace dorvanta {

namespace {

using toolkit::alignCenter;
using toolkit::alignRight;

// Centres of the twenty type labels, in the same order as checkText: four columns of five, 20
// apart, each centred on its checkText box.
constexpr float kTypeLabelAt[20][2] = {{215, 595}, {215, 575}, {215, 555}, {215, 535}, {215, 515},
                                       {350, 595}, {350, 575}, {350, 555}, {350, 535}, {350, 515},
                                       {510, 595}, {510, 575}, {510, 555}, {510, 535}, {510, 515},
                                       {695, 595}, {695, 575}, {695, 555}, {695, 535}, {695, 515}};

void eightValues(const DorvantaState& state) {
  cube::CubeState const& s = state.numbers;
  toolkit::TextBatch texts;
  text(975, 280, 25, alignRight, 8, yellow, format("sum = %d", s.additionSum));
  text(880, 465, 25, alignCenter, 8, yellow, "x - y - z");
  for (int i = 0; i < 8; ++i) {
    // The additionSet coordinates are rounded to the nearest integer and used 0-based, while the
    // text shows them 1-based, so cell (0,0,0) prints "1 - 1 - 1".
    int const x = static_cast<int>(std::lround(s.additionSet[i].x));
    int const y = static_cast<int>(std::lround(s.additionSet[i].y));
    int const z = static_cast<int>(std::lround(s.additionSet[i].z));
    // Rows step down 20 from 440, so the eighth value sits at 300.
    float const row = static_cast<float>(440 - 20 * i);
    // The value shown is bitCode plus the cube entry at x + 8y + 64z; for example, (1,2,3) reads
    // index 209.
    text(975, row, 25, alignRight, 8, yellow, format("%d", s.bitCode + s.cubArray[x + 8 * y + 64 * z]));
    char coordinates[48];
    std::snprintf(coordinates, sizeof coordinates, "%d - %d - %d", x + 1, y + 1, z + 1);
    text(880, row, 25, alignCenter, 8, yellow, coordinates);
  }
  text(110, 230, 25, alignCenter, 8, yellow, "scan types");
  text(110, 180, 25, alignCenter, 8, yellow, "scan positions");
}

}  // namespace

void drawMagicPanel(const DorvantaState& state) {
  cube::CubeState const& s = state.numbers;
  ControllerState const& c = state.control;
  // The squares view is the one shown while bigCube is false.
  bool const squares = !state.control.bigCube;
  text(squares ? 380 : 480, 620, 25, alignCenter, 8, yellow,
       "Pick a magic constant type, a sub type, and a cube position");
  if (squares) {
    text(730, 620, 25, alignCenter, 8, yellow, format("sum = %d", s.additionSum));
  } else {
    eightValues(state);
  }
  setColour(greenPlus);
  if (c.scant) outline(scanTypesButton);
  if (c.scanp) outline(scanPositionsButton);
  toolkit::TextBatch texts;
  text(900, 620, 25, alignCenter, 8, yellow, "sub type");
  int const subTypes = cube::subTypeCounts[c.checkType];
  for (int i = 0; i < subTypes; ++i)
    text(900, static_cast<float>(595 - 20 * i), 25, alignCenter, 7, yellow,
         cube::subTypeLabels[c.checkType][i]);
  for (int t = 0; t < cube::kCheckTypeCount; ++t)
    text(kTypeLabelAt[t][0], kTypeLabelAt[t][1], 25, alignCenter, 7, yellow, cube::typeLabels[t]);
  // The queued labels are flushed here, before the colour is set again for the outlines.
  texts.flush();
  setColour(greenPlus);
  outline(checkText[c.checkType]);
  outline(orientationText[c.orientationType]);
  if (squares) {
    // Outlines the anchored square. For layer 5 at x = 2, y = 1, the left edge is 256 + 58 + 12 =
    // 326 and the bottom is 471 - 256 - 29 = 186, giving a square 29 wide.
    int const layer = c.zCheckSquare, q = layer % 4, r = layer / 4;
    float const left = static_cast<float>(256 * q + 29 * c.xCheckSquare + 12);
    float const bottom = static_cast<float>(471 - 256 * r - 29 * c.yCheckSquare);
    lineLoop(left, bottom, left + 29, bottom + 29, 0);
  }
}

}  // namespace dorvanta
