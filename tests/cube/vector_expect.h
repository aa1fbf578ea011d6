#pragma once
// Comparing vectors of the cube's geometry within a tolerance.
#include <gtest/gtest.h>

#include <string>

#include "cube/core/vector2d.h"

namespace cube::testing {

inline void expectNear(const vector& actual, const vector& expected, float tolerance = 1e-5f,
                       const std::string& what = "") {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

}  // namespace cube::testing
