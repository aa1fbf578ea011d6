// Sorimath's input recording and typed entry of base lines.
#include <gtest/gtest.h>

#include "hypercube/core/baselines.h"
#include "hypercube/gui/key_entry.h"
#include "hypercube/gui/sliders.h"
#include "sorimath_driver.h"

namespace sorimath::testing {
namespace {

TEST(SorimathInput, TheMouseIsMappedToTheCanvasAndHitTestsEveryGrid) {
  Driver d;
  SorimathState& state = d.state;
  // A window twice the canvas size: pixel (236, 150) is canvas (118, 565), table cell (0, 0)...
  d.moveToWindow(236, 150, 2048, 1280);
  EXPECT_EQ(state.pointer.x, 118);
  EXPECT_EQ(state.pointer.y, 565);
  // Grid positions count cells from 1, with 0 meaning no cell; cell (0, 0) is 1 and its quad
  // starts at x = 87.
  EXPECT_EQ(state.codeGridPos, 1);
  EXPECT_FLOAT_EQ(state.codeGridSelected.left, 87);
  EXPECT_FLOAT_EQ(state.codeGridSelected.z, 5);
  // ... cell (1, 2) has picked value 5 * 1 + 2 + 1, and the table's highlight is reset on leaving it.
  d.moveToWindow(2 * 211, 2 * (640 - 545), 2048, 1280);
  EXPECT_EQ(state.codeGridPos, 8);
  // Canvas (720, 560) is outside the table, so its position and highlight drop to 0 while
  // potGridPos picks its first cell.
  d.moveToWindow(2 * 719 + 2, 2 * (640 - 560), 2048, 1280);
  EXPECT_EQ(state.codeGridPos, 0);
  EXPECT_FLOAT_EQ(state.codeGridSelected.left, 0);
  EXPECT_EQ(state.potGridPos, 1);
  // Every button is tested on every screen, the checker's too.
  const struct {
    CanvasPoint at;
    int SorimathState::*picked;
    int value;
  } buttons[] = {
      {exitAt, &SorimathState::exitPicked, 1},           {saveAt, &SorimathState::savePicked, 1},
      {verifyAt, &SorimathState::verifyPicked, 1},       {searchAt, &SorimathState::searchPicked, 1},
      {scanDAt, &SorimathState::scandPicked, 1},         {scanEAt, &SorimathState::scanePicked, 1},
      {eGroupAt, &SorimathState::eSetPicked, 1},         {additionType(7), &SorimathState::patternPicked, 8},
      {scanPositionsAt, &SorimathState::scanpPicked, 1}, {scanTypesAt, &SorimathState::scantPicked, 1}};
  for (const auto& button : buttons) {
    d.moveTo(button.at);
    EXPECT_EQ(state.*button.picked, button.value) << button.at.x << "," << button.at.y;
  }
  // A point on a cell's edge is outside it.
  d.moveToWindow(87, 640 - 565, 1024, 640);
  EXPECT_EQ(state.codeGridPos, 0);
}

TEST(SorimathInput, AReleaseEndsADragAndOnlyAReleaseOfNothingHeldClicks) {
  Driver d;
  toolkit::Pointer& pointer = d.state.pointer;
  d.press();
  EXPECT_EQ(pointer.held, 0);  // nothing under the mouse to grab
  d.release();
  EXPECT_TRUE(pointer.clicked());
  // endPass clears the click, so the press and release that follow are judged on their own.
  toolkit::endPass(pointer);
  // Setting grabbable stands for a hover test that found the knob under the mouse.
  pointer.grabbable = positionKnob(2);
  d.press();
  EXPECT_EQ(pointer.held, positionKnob(2));
  d.release();
  EXPECT_FALSE(pointer.clicked()) << "the end of a drag is not a click on what lies under it";
  EXPECT_EQ(pointer.held, 0);
  EXPECT_EQ(pointer.grabbable, 0) << "nothing is grabbed again before the next hover test";
}

TEST(SorimathInput, OverAMessageAPressGrabsNothing) {
  Driver d;
  d.state.message = "sorimath_open.txt: line 40: ...";
  // The message wins over a grabbable knob: the press holds nothing, so the release counts as a
  // click and the next pass closes the message.
  d.state.pointer.grabbable = subTypeKnob;
  d.press();
  EXPECT_EQ(d.state.pointer.held, 0);
  d.release();
  EXPECT_TRUE(d.state.pointer.clicked());
  d.pass();
  EXPECT_EQ(d.state.message, "") << "the click closes the message";
}

TEST(SorimathInput, TheTableTakesDigitsLettersAndDelete) {
  const struct {
    unsigned char key;
    int code;
  } keys[] = {{'0', 1},     {'9', 10},    {'A', 11},    {'e', 15},    {'c', 13},    {127, deleteKey},
              {'F', noKey}, {' ', noKey}, {'f', noKey}, {'/', noKey}, {':', noKey}, {'@', noKey}};
  for (const auto& k : keys) EXPECT_EQ(keyCode(k.key), k.code) << k.key;
}

// Each letter limits its index: A takes only 0 and adds it itself, B up to 1, C up to 7, D up to
// 127, E up to 32767. A digit that would go past the limit, or follow a leading 0, is dropped:
// E32768 stops at E3276, whose code is 3277 * patternE. A letter with no digits yet gives code 0.
TEST(SorimathKeyEntry, FollowsEachLettersRules) {
  const struct {
    const char* keys;
    const char* text;
    int code;
  } cases[] = {
      {"C7", "C7", 8 * hypercube::patternC},
      {"C8", "C", 0},
      {"B2", "B", 0},
      {"b1", "B1", 2 * hypercube::patternB},
      {"B10", "B1", 2 * hypercube::patternB},
      {"D127", "D127", 128 * hypercube::patternD},
      {"D1279", "D127", 128 * hypercube::patternD},
      {"D128", "D12", 13 * hypercube::patternD},
      {"D05", "D0", hypercube::patternD},
      {"E0", "E0", hypercube::patternE},
      {"E01", "E0", hypercube::patternE},
      {"E32767", "E32767", 32768 * hypercube::patternE},
      {"E32768", "E3276", 3277 * hypercube::patternE},
      {"a", "A0", hypercube::patternA},
      {"A5", "A0", hypercube::patternA},
      {"7", "", 0},
      {"C3B", "C3", 4 * hypercube::patternC},     // a finished line must be deleted first
      {"AB", "B", 0},                             // ... but A is replaced
      {"DE12", "E12", 13 * hypercube::patternE},  // a letter without digits is replaced
      {"C3\x7f"
       "D4",
       "D4", 5 * hypercube::patternD},
  };
  for (const auto& c : cases) {
    Driver d;
    d.typeInto(3, 2, c.keys);
    EXPECT_EQ(d.state.alphaBaseLines[3][2], c.text) << c.keys;
    EXPECT_EQ(d.state.baseLines[3][2], c.code) << c.keys;
    // Every case keeps the code equal to the index part times the letter part, 0 for an unfinished
    // or empty cell.
    EXPECT_EQ(d.state.baseLines[3][2], d.state.baseLineNumeric[3][2] * d.state.baseLineAlpha[3][2]) << c.keys;
  }
}

TEST(SorimathKeyEntry, DeleteEmptiesTheCellAndKeysOutsideTheTableAreLost) {
  Driver d;
  d.typeInto(0, 0, "E123");
  d.erase(0, 0);
  EXPECT_EQ(d.state.alphaBaseLines[0][0], "");
  EXPECT_EQ(d.state.baseLines[0][0], 0);
  EXPECT_EQ(d.state.baseLineAlpha[0][0], 0);
  EXPECT_EQ(d.state.baseLineNumeric[0][0], 0);
  // tableKeyTyped is true for the pending 'B' even though the mouse is outside the table, yet
  // after the pass neither it nor the later "1" is in any cell.
  d.moveTo(nowhere);
  d.type('B');
  EXPECT_TRUE(tableKeyTyped(d.state));
  d.pass();
  d.type("1");
  for (const auto& row : d.state.alphaBaseLines) {
    for (const auto& text : row) EXPECT_EQ(text, "");
  }
  EXPECT_TRUE(d.state.pointer.keys.empty());  // cleared at the end of the pass, used or not
}

// A key goes to the cell under the mouse when it is typed, not when the pass runs: "C5" lands in
// (0, 0) and "a" becomes "A0" in (0, 1).
TEST(SorimathKeyEntry, KeysTypedBetweenTwoPassesAllReachTheCellsTheyWereTypedAt) {
  Driver d;
  d.moveTo(tableCell(0, 0));
  d.type('C');
  d.type('5');
  d.moveTo(tableCell(0, 1));
  d.type('a');
  d.moveTo(nowhere);  // the mouse has left the table before the pass
  d.pass();
  EXPECT_EQ(d.state.alphaBaseLines[0][0], "C5");
  EXPECT_EQ(d.state.alphaBaseLines[0][1], "A0");
  EXPECT_TRUE(d.state.pointer.keys.empty());
}

}  // namespace
}  // namespace sorimath::testing
