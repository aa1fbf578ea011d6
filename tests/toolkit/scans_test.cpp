// The scans every checker screen shares: the button's three states, the timed step and
// the odometer of the position scan.
#include <gtest/gtest.h>

#include <array>

#include "toolkit/scans.h"

namespace {

TEST(Scans, TheButtonCyclesOffTimedEveryPass) {
  EXPECT_EQ(toolkit::nextScanMode(0), 1);
  EXPECT_EQ(toolkit::nextScanMode(1), 2);
  EXPECT_EQ(toolkit::nextScanMode(2), 0);
}

TEST(Scans, ATimedScanStepsOncePerPeriodAndAFastOneOnEveryPass) {
  const struct {
    int mode;
    double timer, now;
    bool due;
    double timerAfter;
  } cases[] = {
      {0, 0.0, 99.0, false, 0.0},                                 // off
      {1, 10.0, 10.2, false, 10.0}, {1, 10.0, 10.3, true, 10.3},  // 0.3 s period
      {1, 10.0, 11.0, true, 11.0},  {2, 10.0, 10.0, true, 10.0},  // every pass, timer kept
  };
  for (const auto& c : cases) {
    double timer = c.timer;
    EXPECT_EQ(toolkit::scanStepDue(c.mode, timer, 0.3, c.now), c.due) << c.mode << " at " << c.now;
    EXPECT_DOUBLE_EQ(timer, c.timerAfter) << c.mode << " at " << c.now;
  }
}

TEST(Scans, TheOdometerTurnsTheFirstWheelFastestAndWrapsToTheOrigin) {
  const struct {
    std::array<int, 3> from, to;
  } cases[] = {
      {{0, 0, 0}, {1, 0, 0}},   {{14, 3, 0}, {15, 3, 0}},  {{15, 3, 0}, {0, 4, 0}},
      {{15, 15, 2}, {0, 0, 3}}, {{15, 15, 15}, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    std::array<int, 3> p = c.from;
    toolkit::advanceOdometer({&p[0], &p[1], &p[2]}, 16);
    EXPECT_EQ(p, c.to) << c.from[0] << " " << c.from[1] << " " << c.from[2];
  }
}

}  // namespace
