#include <gtest/gtest.h>

#include "cube/gui/code_labels.h"
#include "cube/gui/control_ids.h"
#include "cube/gui/input.h"
#include "tests/cube_gui/controller_driver.h"

namespace {

using cubegui_test::Driver;
using dorvanta::grabs::column;
using dorvanta::grabs::knob;
using dorvanta::grabs::row;

// The example cube, finished, on the screen of "Modify" list item `item`.
void finishedExample(Driver& d, int item) {
  d.chooseFromList(2, 7);
  for (int i : {0, 3, 5, 8, 16, 24, 32, 35, 64}) d.click(cubegui_test::conformation(i));
  d.chooseFromList(3, item);
}

}  // namespace

// What a press takes hold of: every column, row and slider knob has a number of its
// own, on the screens that draw it, edges included as they always were.
TEST(CubeInput, EachColumnRowAndKnobIsItsOwnGrabbableItem) {
  struct Case {
    const char* what;
    int x, y, grabbable;
  };
  Driver array;
  array.chooseFromList(2, 6);
  Case const arrayCases[] = {
      {"first column head", 203, 619, column(0)},
      {"first column head", 269, 637, column(0)},
      {"below the heads", 236, 618, 0},
      {"above the heads", 236, 638, 0},
      {"ninth column head", 875, 628, column(8)},
      {"between two heads", 270, 628, 0},
      {"row name", 128, 588, row(0)},
      {"row name", 194, 606, row(0)},
      {"column name", 160, 560, row(1)},
      {"pillar name", 160, 514, row(2)},
      {"left of the names", 127, 597, 0},
      {"a slot", 235, 597, 0},
  };
  for (Case const& c : arrayCases) {
    array.moveTo({c.x, c.y});
    EXPECT_EQ(array.state.pointer.grabbable, c.grabbable) << "Base Line Array, " << c.what;
  }
  array.click(cubegui_test::arraySlot(0));  // its option list open: nothing to take hold of
  array.moveTo({316, 628});
  EXPECT_EQ(array.state.pointer.grabbable, 0);

  Driver editor;
  finishedExample(editor, 11);
  Case const editorCases[] = {
      {"first column", 239, 593, column(0)},
      {"first column", 259, 613, column(0)},
      {"first column", 249, 592, 0},
      {"ninth column", 480, 600, column(8)},
      {"row", 215, 591, row(0)},
      {"column", 235, 553, row(1)},
      {"pillar", 225, 533, row(2)},
      {"left of the rows", 214, 582, 0},
      {"a reverse button", 527, 580, 0},
      {"no knob in the squares view", 105, 405, 0},
  };
  for (Case const& c : editorCases) {
    editor.moveTo({c.x, c.y});
    EXPECT_EQ(editor.state.pointer.grabbable, c.grabbable) << "Base Line Editor, " << c.what;
  }

  // The knobs of the 3-D view, at their values (x 0, y 6, z 0): 20 wide, 12 high.
  Driver sliders;
  finishedExample(sliders, 11);
  sliders.state.control.bigCube = true;
  sliders.state.control.yCheckSquare = 6;
  sliders.state.numbers.yposition = 6;
  Case const knobCases[] = {
      {"x knob", 45, 399, knob(0)},
      {"x knob", 65, 411, knob(0)},
      {"x knob", 66, 405, 0},
      {"x knob", 55, 398, 0},
      {"y knob", 95, 291, knob(1)},
      {"y knob", 115, 303, knob(1)},
      {"y at its old place", 105, 405, 0},
      {"z knob", 155, 405, knob(2)},
      {"an editor column", 250, 600, column(0)},
  };
  for (Case const& c : knobCases) {
    sliders.moveTo({c.x, c.y});
    EXPECT_EQ(sliders.state.pointer.grabbable, c.grabbable) << "3-D view, " << c.what;
  }
  sliders.state.control.transform = true;  // during the view change no sliders are drawn
  sliders.moveTo({155, 405});
  EXPECT_EQ(sliders.state.pointer.grabbable, 0);
}

// A press holds what was under the mouse until the release, which is no click; a
// message in front takes the press and holds nothing.
TEST(CubeInput, APressHoldsTheItemUnderItAndAMessageHoldsNothing) {
  Driver d;
  d.chooseFromList(2, 6);
  d.moveTo(160, 560);
  d.press();
  EXPECT_EQ(d.state.pointer.held, row(1));
  d.release();
  EXPECT_EQ(d.state.pointer.held, 0);
  EXPECT_TRUE(d.state.pointer.endedDrag);

  d.state.control.messageHeading = "The file could not be opened";
  d.state.control.message = "broken.txt: line 1: unknown code";
  d.moveTo(236, 628);  // a column head under the message
  EXPECT_EQ(d.state.pointer.grabbable, 0);
  d.press();
  EXPECT_EQ(d.state.pointer.held, 0);
  d.release();
  EXPECT_TRUE(d.state.control.message.empty()) << "the release closed the message";
  EXPECT_EQ(d.state.pointer.grabbable, column(0)) << "and the head is draggable again";
}

// Only a press on the cube's area of the 3-D view, with no operation chosen, turns it.
TEST(CubeInput, APressTurnsTheCubeOnlyWhereAllowed) {
  struct Case {
    int x, y, bigCube, freezeSymbol, trackCube;
  } const cases[] = {
      {176, 0, 1, 0, 1},   {800, 500, 1, 0, 1}, {175, 200, 1, 0, 0}, {801, 200, 1, 0, 0},
      {400, 501, 1, 0, 0}, {400, 200, 0, 0, 0}, {400, 200, 1, 3, 0},
  };
  for (Case const& c : cases) {
    dorvanta::DorvantaState state;
    state.pointer.x = c.x;
    state.pointer.y = c.y;
    state.control.bigCube = c.bigCube;
    state.control.freezeSymbol = c.freezeSymbol;
    dorvanta::button(state, true);
    EXPECT_EQ(state.control.trackCube, c.trackCube) << c.x << "," << c.y;
    dorvanta::button(state, false);
    EXPECT_FALSE(state.control.trackCube) << "a release ends the turning";
  }
}

TEST(CubeInput, TheLastDigitOneToEightTypedIsKept) {
  struct Case {
    const char* keys;
    int translator;
  } const cases[] = {{"5", 5}, {"5a09Q ", 5}, {"58", 8}, {"81", 1}, {"0", 0}, {"9", 0}, {"", 0}};
  for (Case const& c : cases) {
    dorvanta::DorvantaState state;
    for (const char* k = c.keys; *k != 0; ++k) toolkit::type(state.pointer, static_cast<unsigned char>(*k));
    dorvanta::takeTypedDigits(state);
    EXPECT_EQ(state.control.translator, c.translator) << c.keys;
  }
}

TEST(ConformationLabels, FollowTheAxisOrderOfEachRow) {
  dorvanta::FullCodeArray labels;
  dorvanta::fillFullCodeArray(labels);
  EXPECT_STREQ(labels[3][9], "A0 C1 B1");
  EXPECT_STREQ(labels[2][8], "B1 C0 A0");
  char const* const firstAndLast[6][2] = {{"C0 A0 B0", "C7 A0 B1"}, {"C0 B0 A0", "C7 B1 A0"},
                                          {"B0 C0 A0", "B1 C7 A0"}, {"A0 C0 B0", "A0 C7 B1"},
                                          {"A0 B0 C0", "A0 B1 C7"}, {"B0 A0 C0", "B1 A0 C7"}};
  for (int row = 0; row < 6; ++row) {
    EXPECT_STREQ(labels[row][0], firstAndLast[row][0]) << row;
    EXPECT_STREQ(labels[row][15], firstAndLast[row][1]) << row;
  }
}
