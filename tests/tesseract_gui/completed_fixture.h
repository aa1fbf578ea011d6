#pragma once
// A tesseract completed once per test program (always the first offered code), copied
// fresh into every test.
#include <gtest/gtest.h>

#include <memory>

#include "quelvarin_driver.h"

namespace quelvarin::testing {

class Completed : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (built) return;
    built = std::make_unique<Driver>();
    built->chooseFirstOffered(64);
  }
  void SetUp() override { *d.state = *built->state; }

  Driver d;
  QuelvarinState& s() { return d.s(); }

 private:
  static inline std::unique_ptr<Driver> built;
};

}  // namespace quelvarin::testing
