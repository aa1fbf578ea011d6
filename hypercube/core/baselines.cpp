#include "hypercube/core/baselines.h"

namespace hypercube {

std::string lineText(char letter, int index) {
  std::string text(1, letter);
  text += std::to_string(index);
  return text;
}

std::string baseLineText(int code) {
  static constexpr int testOrder[] = {0, 2, 3, 4};  // A, C, D, E; B is what remains
  for (int letter : testOrder) {
    if (code % letterPatterns[letter] == 0) {
      return lineText(elements[letter], code / letterPatterns[letter] - 1);
    }
  }
  return code == patternB ? "B0" : "B1";
}

const char* warningText(int warning) {
  switch (warning) {
    case 1: return "Complete first base hypercube";
    case 2: return "Partial rows must have five entries";
    case 3: return "Rows cannot be skipped";
    case 4: return "Rows need A, B, C, D, and E base lines";
    default: return "";
  }
}

const char* goodText(int good) {
  switch (good) {
    case 1: return "Combination Verified";
    case 2: return "Incompatible Combination";
    default: return "";
  }
}

}  // namespace hypercube
