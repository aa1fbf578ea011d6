#pragma once

// Random rows of base lines for the comparison tests (a fixed generator, so
// every run sees the same cases).
#include <random>

#include "hypercube/core/baselines.h"
#include "hypercube/core/generator.h"

namespace hypercube::testing {

struct RowMaker {
  std::mt19937 random{20261213};

  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

  // A complete row: one line of each letter, in a random order.
  void completeRow(int* row) {
    int codes[5];
    for (int letter = 0; letter < 5; ++letter) {
      codes[letter] = lineCode(letter, below(linesPerLetter[letter]));
    }
    shuffl(&codes[0], &codes[1], &codes[2], &codes[3], &codes[4], below(120));
    for (int d = 0; d < 5; ++d) row[d] = codes[d];
  }

  // A near copy of `source`: the same letters in the same places, with the line
  // of one cell (or, now and then, of two) drawn again or moved to a
  // neighbouring index.
  void nearCopy(const int* source, int* row) {
    for (int d = 0; d < 5; ++d) row[d] = source[d];
    const int changes = below(4) == 0 ? 2 : 1;
    for (int c = 0; c < changes; ++c) {
      const int d = below(5);
      for (int letter = 0; letter < 5; ++letter) {
        if (row[d] % letterPatterns[letter] != 0) continue;
        const int count = linesPerLetter[letter];
        const int index = row[d] / letterPatterns[letter] - 1;
        const int next = below(2) ? below(count) : (index + 1 + below(2) * (count - 2)) % count;
        row[d] = lineCode(letter, next);
        break;
      }
    }
  }
};

}  // namespace hypercube::testing
