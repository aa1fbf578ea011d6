// The build screens of stage 0: Base Lines, Base Line Array and Base Cubes.
#include <GL/gl.h>

#include <algorithm>
#include <string>

#include "cube/core/base_lines.h"
#include "cube/gui/control_ids.h"
#include "cube/gui/drag_swaps.h"
#include "cube/gui/draw.h"
#include "cube/gui/screens.h"

namespace dorvanta {

namespace {

using toolkit::alignCenter;
using toolkit::alignLeft;

void baseLinesScreen(const DorvantaState& state) {
  cube::CubeState const& s = state.numbers;
  toolkit::TextBatch texts;
  // While fewer than nine base cubes are built, the heading asks for dimension s.pick of the base
  // cube named by cubenumb[bcubenum].
  if (s.bcubenum < 9) {
    text(562, 600, 0, alignCenter, 5, yellow,
         std::string("Pick base line for ") + cube::dimensions[s.pick] + " of " + cube::cubenumb[s.bcubenum] +
             " base cube!");
  } else {
    text(562, 600, 0, alignCenter, 5, yellow, "MAGIC CUBE COMPLETED");
  }
  // Only codes whose onoff entry is nonzero are drawn, 75 apart: code 2 sits at x = 347.
  for (int i = 0; i < cube::kCodeCount; ++i) {
    if (s.onoff[i] == 0) continue;
    float const x = static_cast<float>(197 + 75 * i);
    twoPartLabel(x, 568, 5, alignCenter, black, cube::elements[i]);
    text(x, 550, 5, alignCenter, 3, black, cube::codes[i]);
  }
  for (int b = 0; b < 9; ++b) {
    float const x = static_cast<float>(196 + 86 * b);
    // shown is one past the highest chosen slot of base cube b: with slots 0 and 1 chosen it is 2,
    // and the labels go at x and x + 22.
    int shown = 0;
    if (s.newCode[3 * b + 2] != cube::kUnchosenSlot) {
      shown = 3;
    } else if (s.newCode[3 * b + 1] != cube::kUnchosenSlot) {
      shown = 2;
    } else if (s.newCode[3 * b] != cube::kUnchosenSlot) {
      shown = 1;
    }
    for (int a = 0; a < shown; ++a)
      twoPartLabel(x + 22 * static_cast<float>(a), 520, 5, alignLeft, yellow,
                   cube::elemspop[s.newCode[3 * b + a]], 15);
  }
  texts.flush();
  setColour(paleRed);
  codeButtons().draw();
  int const elem = state.control.elem;
  // elem 1..11 names code button elem - 1 under the mouse; its cell is outlined, grown by 1.
  if (elem >= 1 && elem <= 11) {
    setColour(greenPlus);
    lineLoop(grown(codeButtons().cells[static_cast<std::size_t>(elem - 1)], 1), 5);
  }
}

void arrayOptionList(const DorvantaState& state) {
  cube::CubeState const& s = state.numbers;
  // freezeelem holds 12 plus the open slot, so slot 4 gives base cube b = 1 on axis row a = 1.
  int const slot = s.freezeelem - 12, b = slot / 3, a = slot % 3;
  toolkit::TextBatch texts;
  // The options form rows of four below the slot. For slot 4, option 5 lands at x = 187 + 80 + 31
  // = 298 and y = 620 - 37 - 25 = 558; options that are unavailable are gray.
  for (int i = 0; i < cube::kSlotCount; ++i) {
    float const x = static_cast<float>(187 + 80 * b + 31 * (i % 4));
    float const y = static_cast<float>(620 - 37 * a - 25 * (i / 4));
    twoPartLabel(x, y, 25, alignCenter, s.onoff[i] == 0 ? gray : black, cube::elemspop[i]);
  }
  texts.flush();
  int const elem = state.control.elem;
  if (elem > 39) {
    setColour(black);
    lineLoop(optionBoxes(slot).cells[static_cast<std::size_t>(elem - 40)], 20);
  }
  setColour(redPlus);
  quad(optionList(slot), 15);
}

void arrayScreen(DorvantaState& state) {
  cube::CubeState& s = state.numbers;
  ControllerState& c = state.control;
  toolkit::Pointer& in = state.pointer;
  // The list is drawn only while one is open and nothing is being dragged.
  if (c.popups && !c.popDrag && s.freezeelem != 0) arrayOptionList(state);
  {
    toolkit::TextBatch texts;
    const char* const heads[3] = {"row", "column", "pillar"};
    for (int a = 0; a < 3; ++a)
      text(160, static_cast<float>(597 - 37 * a), 10, alignCenter, 7, yellow, heads[a]);
    if (c.reverse != 0) {
      std::string const axis = cube::dimensions[c.reverse - 1];
      const std::string help[6] = {"Reverse",    axis + " code.",   "Zero will be",
                                   "transposed", "back to initial", axis + " point."};
      for (int k = 0; k < 6; ++k)
        text(975, static_cast<float>(620 - 20 * k), 10, alignCenter, 7, yellow, help[k]);
    }
    // The column heads read 256, 128 and on down to 1, halving once per base cube.
    for (int b = 0; b < 9; ++b)
      text(static_cast<float>(235 + 80 * b), 624, 5, alignCenter, 7, yellow, format("%d", 256 >> b));
    for (int b = 0; b < 9; ++b)
      for (int a = 0; a < 3; ++a) {
        int const slot = s.newCode[3 * b + a];
        float x = static_cast<float>(235 + 80 * b);
        float y = static_cast<float>(601 - 37 * a);
        // A held column follows the mouse, clamped between the first and last column positions,
        // 235 and 875 = 235 + 80 * 8. Setting popDrag keeps arrayTablePass from opening the option
        // list.
        if (in.held >= 1 && in.held <= 9 && in.held - 1 == b) {
          x = static_cast<float>(std::clamp(in.x - 3, 235, 875));
          c.popDrag = true;
        }
        // A held row follows the mouse in y, clamped between the row positions 601 and 527 = 601 -
        // 37 * 2.
        if (in.held >= 10 && in.held - 10 == a) {
          y = static_cast<float>(std::clamp(in.y - 3, 527, 601));
          c.popDrag = true;
        }
        text(x, y, 5, alignCenter, 8, black, cube::elemspop[slot]);
        text(x, y - 13, 5, alignCenter, 7, black, cube::popcodes[slot]);
      }
  }
  // popDrag is cleared only in a later frame that starts with nothing held, so it is still set in
  // the frame where arrayDragStep lets go.
  if (in.held != 0) {
    in.held = arrayDragStep(s, in.held, in.x, in.y);
  } else {
    c.popDrag = false;
  }
  for (int k = 0; k < 9; ++k) ellipse(arrayColumnHead(k), 5);
  for (int a = 0; a < 3; ++a) {
    ellipse(arrayRowName(a), 5);
    ellipse(arrayReverseButton(a), 5);
  }
  // Hover outlines are drawn only while no option list is open, and the column and row outlines
  // only while nothing is held.
  if (s.freezeelem == 0) {
    if (c.handle != 0) text(160, 624, 10, alignCenter, 7, yellow, "drag and drop");
    setColour(black);
    if (grabs::isColumn(c.handle) && in.held == 0)
      lineLoop(arrayColumnOutline(c.handle - grabs::column(0)), 20);
    if (grabs::isRow(c.handle) && in.held == 0) lineLoop(arrayRowOutline(c.handle - grabs::row(0)), 20);
    if (c.reverse != 0) lineLoop(arrayReverseOutline(c.reverse - 1), 10);
  }
  setColour(paleRed);
  slotBoxes().draw();
  if (c.elem > 11 && s.freezeelem == 0) {
    setColour(greenPlus);
    lineLoop(grown(slotBox(c.elem - 12), 1), 5);
  }
}

void baseCubesScreen(const DorvantaState& state) {
  cube::CubeState const& s = state.numbers;
  toolkit::TextBatch texts;
  // The 96 labels fill 6 rows of 16: label 17 sits at x = 164 + 53 = 217, y = 623 - 21 = 602.
  for (int i = 0; i < cube::kConformationCount; ++i)
    text(static_cast<float>(164 + 53 * (i % 16)), static_cast<float>(623 - 21 * (i / 16)), 5, alignLeft, 4,
         s.onoff[i] == 0 ? gray : black, state.fullCodeArray[i / 16][i % 16]);
  // Chosen conformations are drawn again in blue, with their pick order k + 1 in white just to the
  // left; indices outside 0..95 are skipped.
  for (int k = 0; k < s.bcubenum && k < 9; ++k) {
    int const j = s.showFullCodes[k];
    if (j < 0 || j >= cube::kConformationCount) continue;
    text(static_cast<float>(164 + 53 * (j % 16)), static_cast<float>(623 - 21 * (j / 16)), 10, alignLeft, 4,
         blue, state.fullCodeArray[j / 16][j % 16]);
    text(static_cast<float>(154 + 53 * (j % 16)), static_cast<float>(622 - 21 * (j / 16)), 10, alignLeft, 7,
         white, format("%d", k + 1));
  }
  int const startups = state.control.startups;
  // The prompt is hidden while startups is 1, the value menuPass sets while the Restart list is
  // open.
  if (s.bcubenum < 9 && startups != 1) {
    text(80, 615, 0, alignCenter, 7, yellow,
         std::string("Pick ") + cube::cubenumb[s.bcubenum] + " base cube!");
  } else if (startups == 0) {
    text(80, 615, 0, alignCenter, 7, yellow, "MAGIC CUBE MADE");
  }
  texts.flush();
  setColour(paleRed);
  conformationBoxes().draw();
  int const elem = state.control.elem;
  if (elem >= 1 && elem <= 96) {
    setColour(greenPlus);
    lineLoop(grown(conformationBoxes().cells[static_cast<std::size_t>(elem - 1)], 1), 5);
  }
}

}  // namespace

// Picks the screen by buildMode, the same switch that buildScreenPass uses for input.
void drawBuildScreen(DorvantaState& state) {
  switch (state.control.buildMode) {
    case BuildMode::baseLines: baseLinesScreen(state); break;
    case BuildMode::baseLineArray: arrayScreen(state); break;
    case BuildMode::baseCubes: baseCubesScreen(state); break;
  }
}

}  // namespace dorvanta
