// The knob hover test of every checker screen's sliders.
#include <gtest/gtest.h>

#include <array>

#include "toolkit/slider_knobs.h"

namespace {

TEST(SliderKnobs, AKnobCoversTwentyByTwelveEdgesIncluded) {
  const toolkit::SliderKnob knob{640, 539};
  const struct {
    int x, y;
    bool over;
  } cases[] = {
      {640, 539, true},  {660, 551, true},  {650, 545, true},  // corners and middle
      {639, 545, false}, {661, 545, false},                    // beside it
      {650, 538, false}, {650, 552, false},                    // below and above
  };
  for (const auto& c : cases) EXPECT_EQ(toolkit::overKnob(knob, c.x, c.y), c.over) << c.x << "," << c.y;
}

TEST(SliderKnobs, TheKnobUnderTheMouseIsFoundAmongASlidersRow) {
  // Four position sliders 50 apart, their knobs at different heights.
  const std::array<toolkit::SliderKnob, 4> knobs{{{640, 539}, {690, 527}, {740, 359}, {790, 539}}};
  EXPECT_EQ(toolkit::knobUnder(knobs, 700, 530), 1);
  EXPECT_EQ(toolkit::knobUnder(knobs, 745, 365), 2);
  EXPECT_EQ(toolkit::knobUnder(knobs, 800, 545), 3);
  EXPECT_EQ(toolkit::knobUnder(knobs, 700, 545), -1);  // where knob 1 would be at rest
  EXPECT_EQ(toolkit::knobUnder(knobs, 670, 545), -1);  // between two sliders
}

}  // namespace
