#pragma once
// Whole-array checks of magic-check: every number once, and every sum type of the
// program's checker, at every position and sub type, adding up to the magic constant.
#include <optional>
#include <string>
#include <vector>

namespace magic_check {

// A place in an array: its coordinates counted from 1, in the order the
// program names its axes ((x, y, z), (w, x, y, z) or (v, w, x, y, z)).
using Place = std::vector<int>;
std::string placeText(const Place& place);

// The first figure whose sum is not the magic constant.
struct SumFailure {
  std::string type;     // the checker's label of the sum type
  std::string subType;  // the label of its sub type
  Place place;          // where the figure starts
  long long sum = 0;
};

struct ArrayCheck {
  int first = 0;               // the numbers run from first ...
  long long last = 0;          // ... to last
  std::string numbersProblem;  // empty when every number is there once
  int sumTypes = 0;
  long long positions = 0;
  long long magicConstant = 0;
  std::optional<SumFailure> sumFailure;  // set only when the numbers were all there once

  bool passed() const { return numbersProblem.empty() && !sumFailure; }
};

// The 8x8x8 cube of plane values (cell x + 8y + 64z), counted from 0 or, when its
// smallest value is 1, from 1.
ArrayCheck checkCube(const int* planes);
// The 16^4 tesseract of plane values (cell w + 16x + 256y + 4096z), the same way.
ArrayCheck checkTesseract(const std::vector<int>& planes);
// The order-32 5-D hypercube whose cell (v, w, x, y, z) is the exclusive or of
// entries v, w, x, y and z of its five magic lines (magicLines[t][d]).
ArrayCheck checkHypercube(const int (&magicLines)[32][5]);

// Every number from `first` to first + count - 1 exactly once among values[0 ..
// count - 1]; otherwise the first problem met in cell order, with its place.
template <typename PlaceOf>
std::string numbersOnce(const int* values, int count, int first, PlaceOf placeOf) {
  std::vector<int> where(static_cast<std::size_t>(count), -1);
  for (int k = 0; k < count; ++k) {
    const int v = values[k];
    if (v < first || v >= first + count)
      return std::to_string(v) + " at " + placeText(placeOf(k)) + " is outside " + std::to_string(first) +
             ".." + std::to_string(first + count - 1);
    int& seen = where[static_cast<std::size_t>(v - first)];
    if (seen >= 0)
      return std::to_string(v) + " appears twice, at " + placeText(placeOf(seen)) + " and " +
             placeText(placeOf(k));
    seen = k;
  }
  return "";
}

}  // namespace magic_check
