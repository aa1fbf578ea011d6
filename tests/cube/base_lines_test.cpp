#include <gtest/gtest.h>

#include "cube/core/base_lines.h"

namespace cube {
namespace {

TEST(BaseLines, StringsMatchCodeValues) {
  for (int b = 0; b < kCodeCount; ++b)
    for (int p = 0; p < 8; ++p) EXPECT_EQ(codes[b][p] - '0', codeBit(nocodes[b], p)) << b << p;
}

}  // namespace
}  // namespace cube
