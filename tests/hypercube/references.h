#pragma once

// Slow forms of the uniformity test that the fast one is checked against.
#include <bit>
#include <cstdint>
#include <vector>

namespace hypercube::testing {

// The counting form: visits the 2^24 cells with z in 16..31 and counts each value
// together with its complement (every row holds exactly one E line, so the cell
// moved by 16 in every coordinate holds the complement) in packed counters of
// 26 - n bits. Exact: fails as soon as a counter would exceed L = 2^25 >> n.
// lenient: the older rule, failing only when a counter already read exceeds L
// (or, for 25 rows, is 1), which lets a pair reach L + 1.
inline bool countingTest(const int (*codes)[5], int n, bool lenient = false) {
  if (n == 0) return true;
  std::uint32_t lines[5][32] = {};
  for (int d = 0; d < 5; ++d) {
    for (int t = 0; t < 32; ++t) {
      for (int i = 0; i < n; ++i) {
        lines[d][t] |= ((static_cast<std::uint32_t>(codes[i][d]) >> (31 - t)) & 1u) << i;
      }
    }
  }
  const int width = 26 - n;
  const std::uint32_t perInt = 32u / static_cast<std::uint32_t>(width);
  const std::uint32_t mask = (1u << width) - 1;
  const std::uint32_t limit = (1u << 25) >> n;
  const std::uint32_t all = (1u << n) - 1;
  std::vector<std::uint32_t> check(((std::size_t{1} << n) + perInt - 1) / perInt);
  auto read = [&](std::uint32_t m) { return (check[m / perInt] >> (width * (m % perInt))) & mask; };
  auto write = [&](std::uint32_t m, std::uint32_t r) {
    const std::uint32_t shift = static_cast<std::uint32_t>(width) * (m % perInt);
    check[m / perInt] = (check[m / perInt] & ~(mask << shift)) | (r << shift);
  };
  for (int v = 0; v < 32; ++v) {
    for (int w = 0; w < 32; ++w) {
      for (int x = 0; x < 32; ++x) {
        for (int y = 0; y < 32; ++y) {
          const std::uint32_t partial = lines[0][v] ^ lines[1][w] ^ lines[2][x] ^ lines[3][y];
          for (int z = 16; z < 32; ++z) {
            const std::uint32_t m = partial ^ lines[4][z];
            const std::uint32_t r = read(m);
            const bool fails = lenient ? (r > limit || (n == 25 && r == 1)) : r >= limit;
            if (fails) return false;
            write(m, r + 1);
            write(all - m, r + 1);
          }
        }
      }
    }
  }
  return true;
}

// The definition in terms of subsets of rows, for any codes: uniform exactly
// when every non-empty subset of the rows has a column whose XOR over the
// subset is balanced. Visits all 2^n subsets: for small n only.
inline bool subsetTest(const int (*codes)[5], int n) {
  for (std::uint32_t s = 1; s < (1u << n); ++s) {
    bool balanced = false;
    for (int d = 0; d < 5 && !balanced; ++d) {
      std::uint32_t x = 0;
      for (int i = 0; i < n; ++i) {
        if ((s >> i) & 1) x ^= static_cast<std::uint32_t>(codes[i][d]);
      }
      balanced = std::popcount(x) == 16;
    }
    if (!balanced) return false;
  }
  return true;
}

}  // namespace hypercube::testing
