/*
 * Checks that toolkit::getTime counts in seconds: two readings taken 30 ms apart differ by at
 * least 0.030, and by less than 5 so that a stalled machine does not fail the test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "toolkit/clock.h"

TEST(Clock, ReadingsDifferByTheTimeBetweenThem) {
  double const before = toolkit::getTime();
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  double const after = toolkit::getTime();
  EXPECT_GE(after - before, 0.030);
  EXPECT_LT(after - before, 5.0);
}
