/*
 * Lays out every clickable rectangle of both screens as fixed grids, built once at static
 * initialisation. It also lists them, together with the hover and pick fields of the state that
 * each one feeds, in the order the mouse is tested against them.
 */
#include "hypercube/gui/grids.h"

namespace sorimath {
namespace {

toolkit::rectangles grid(float left, float right, float top, float bottom, float gap, int rows, int columns) {
  // The same gap applies between rows and between columns.
  return toolkit::rectangles(toolkit::rect{left, right, top, bottom, 0}, gap, gap, rows, columns);
}

toolkit::rectangles button(float left, float right, float top, float bottom) {
  // A button is a grid of one cell with no gap.
  return grid(left, right, top, bottom, 0, 1, 1);
}

}  // namespace

// Cells 48 x 18 with a 2 px gap give a pitch of 50 across and 20 down, so the 25 rows run down
// from y 574.
const toolkit::rectangles codeGridButtons = grid(87, 135, 574, 556, 2, 25, 5);
const toolkit::rectangles potGridButtons = grid(719, 767, 574, 556, 2, 25, 5);
const toolkit::rectangles exitButtons = button(485, 539, 570, 545);
const toolkit::rectangles saveButtons = button(485, 539, 70, 45);
const toolkit::rectangles openButtons = button(560, 614, 70, 45);
const toolkit::rectangles verifyButtons = button(472, 552, 520, 495);
const toolkit::rectangles searchButtons = button(467, 557, 470, 445);
const toolkit::rectangles scandButtons = button(465, 559, 420, 395);
const toolkit::rectangles scaneButtons = button(465, 559, 370, 345);
const toolkit::rectangles eSetButtons = button(465, 559, 320, 295);
// Eight rows, one per addition type, with an 18 px pitch; typeBox in the checker screen draws its
// box on this pitch.
const toolkit::rectangles patternButtons = grid(661, 769, 582, 566, 2, 8, 1);
const toolkit::rectangles scanpButtons = button(371, 453, 580, 530);
const toolkit::rectangles scantButtons = button(583, 641, 580, 530);

void gridsInHitOrder(SorimathState& s, GridHover (&hovers)[gridCount]) {
  // Each entry pairs a grid with the state fields it writes: the highlighted rectangle and the
  // one-based picked index.
  const GridHover inOrder[gridCount] = {
      {&codeGridButtons, &s.codeGridSelected, &s.codeGridPos},
      {&potGridButtons, &s.potGridSelected, &s.potGridPos},
      {&exitButtons, &s.exitSelected, &s.exitPicked},
      {&saveButtons, &s.saveSelected, &s.savePicked},
      {&openButtons, &s.openSelected, &s.openPicked},
      {&verifyButtons, &s.verifySelected, &s.verifyPicked},
      {&searchButtons, &s.searchSelected, &s.searchPicked},
      {&patternButtons, &s.patternSelected, &s.patternPicked},
      {&scanpButtons, &s.scanpSelected, &s.scanpPicked},
      {&scantButtons, &s.scantSelected, &s.scantPicked},
      {&scandButtons, &s.scandSelected, &s.scandPicked},
      {&scaneButtons, &s.scaneSelected, &s.scanePicked},
      {&eSetButtons, &s.eSetSelected, &s.eSetPicked},
  };
  // The entries are copied into the caller's array, so they point into the same state object.
  for (int i = 0; i < gridCount; ++i) hovers[i] = inOrder[i];
}

}  // namespace sorimath
