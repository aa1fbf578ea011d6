#pragma once
// A tesseract completed once per test program (always the first offered code), copied
// fresh into every test. `Base` is a fixture with a Driver `d`.
#include <gtest/gtest.h>

#include <memory>

#include "quelvarin_driver.h"

namespace quelvarin::testing {

// The plain base for controller tests.
class DriverTest : public ::testing::Test {
 protected:
  Driver d;
  QuelvarinState& s() { return d.s(); }
};

template <class Base>
class CompletedOver : public Base {
 protected:
  static void SetUpTestSuite() {
    if (built) return;
    built = std::make_unique<Driver>();
    built->chooseFirstOffered(64);
  }
  void SetUp() override {
    Base::SetUp();
    this->d.state = built->state;
  }

 private:
  static inline std::unique_ptr<Driver> built;
};

using Completed = CompletedOver<DriverTest>;

}  // namespace quelvarin::testing
