// The hypercube: 2^25 cells, each the exclusive or of one entry of each of the five
// magic lines, and 8 sum types of 32 cells.
//
// Visiting 137 sub types at 2^25 starts would take minutes, so the sums are checked
// bit by bit first. A figure's sum is the magic constant 16 x (2^25 - 1) whenever each of
// the 25 bits is set in exactly 16 of its 32 cells. Along a line the cells' bit b is the
// exclusive or of the moving dimensions' bit patterns, each rotated by its start (the
// fixed dimensions only complement it, which keeps a count of 16 at 16), so every line of
// a sub type has 16 ones exactly when every combination of the distinct rotations does.
// A box of corners with step q has 16 ones in bit b exactly when some dimension's bit
// differs between t and t + q whatever the start t; otherwise a box lies in one value of
// the bit on every axis and has 0 or 32. When a bit is not balanced everywhere, the sums
// are added up start by start until one is not the magic constant.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "hypercube/core/baselines.h"
#include "hypercube/core/checker.h"
#include "tools/magic_check/array_check.h"

namespace magic_check {

namespace {

constexpr int side = hypercube::positions;
constexpr int dimensions = 5;
constexpr int bits = 25;
constexpr long long cells = 1LL << bits;

using Lines = int[dimensions][side];  // [dimension][position]

Place hypercubePlace(const int* position) {
  Place place;
  for (int d = 0; d < dimensions; ++d) place.push_back(position[d] + 1);
  return place;
}

struct Figure {
  bool line = false;  // a line: cell j moves by sign[d] * j on dimension d
  int sign[dimensions] = {};
  bool corners = false;  // box corners: cell j moves by step on the dimensions of j's bits
  int step = 0;
  int offsets[side][dimensions] = {};
};

Figure figureOf(hypercube::HypercubeState& s, int type, int sub) {
  s.type = type;
  s.subType = sub;
  std::fill(s.slide, s.slide + dimensions, 0);
  hypercube::addCheck(s);
  Figure f;
  std::copy(&s.addPos[0][0], &s.addPos[0][0] + side * dimensions, &f.offsets[0][0]);
  f.line = f.corners = true;
  for (int d = 0; d < dimensions; ++d) {
    const int first = f.offsets[1][d];
    f.sign[d] = first == 1 ? 1 : first == side - 1 ? -1 : 0;
    f.step = std::max(f.step, f.offsets[1 << d][d]);
  }
  for (int j = 0; j < side; ++j)
    for (int d = 0; d < dimensions; ++d) {
      f.line = f.line && f.offsets[j][d] == ((f.sign[d] * j) & (side - 1));
      f.corners = f.corners && f.offsets[j][d] == f.step * ((j >> d) & 1);
    }
  return f;
}

// Bit b of a dimension's entries at t + sign * j, j = 0..31, as bit j of a word.
std::uint32_t rotationWord(const Lines& lines, int d, int sign, int b, int start) {
  std::uint32_t word = 0;
  for (int j = 0; j < side; ++j)
    word |= static_cast<std::uint32_t>((lines[d][(start + sign * j) & (side - 1)] >> b) & 1) << j;
  return word;
}

bool linesBalanced(const Lines& lines, const Figure& f) {
  int moving[dimensions], count = 0;
  for (int d = 0; d < dimensions; ++d)
    if (f.sign[d] != 0) moving[count++] = d;
  auto rotations = [&](int d, int b) {
    std::vector<std::uint32_t> words;
    for (int start = 0; start < side; ++start) words.push_back(rotationWord(lines, d, f.sign[d], b, start));
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return words;
  };
  for (int b = 0; b < bits; ++b) {
    // The distinct combinations of all moving dimensions but the last ...
    std::vector<std::uint32_t> combined{0};
    for (int m = 0; m + 1 < count; ++m) {
      std::vector<std::uint32_t> next;
      for (const auto r : rotations(moving[m], b))
        for (const auto c : combined) next.push_back(c ^ r);
      std::sort(next.begin(), next.end());
      next.erase(std::unique(next.begin(), next.end()), next.end());
      combined.swap(next);
    }
    // ... with every rotation of the last.
    for (const auto r : rotations(moving[count - 1], b))
      for (const auto c : combined)
        if (std::popcount(c ^ r) != side / 2) return false;
  }
  return true;
}

bool cornersBalanced(const Lines& lines, const Figure& f) {
  for (int b = 0; b < bits; ++b) {
    bool someAxisAlwaysDiffers = false;
    for (int d = 0; d < dimensions && !someAxisAlwaysDiffers; ++d) {
      bool always = true;
      for (int t = 0; t < side && always; ++t)
        always = ((lines[d][t] ^ lines[d][(t + f.step) & (side - 1)]) >> b) & 1;
      someAxisAlwaysDiffers = always;
    }
    if (!someAxisAlwaysDiffers) return false;
  }
  return true;
}

// The first start (v fastest) whose figure does not add up to the magic constant.
std::optional<Place> firstWrongSum(const Lines& lines, const Figure& f, long long magic, long long& sum) {
  int p[dimensions];
  for (long long k = 0; k < cells; ++k) {
    for (int d = 0; d < dimensions; ++d) p[d] = static_cast<int>((k >> (5 * d)) & (side - 1));
    sum = 0;
    for (const auto& o : f.offsets) {
      int value = 0;
      for (int d = 0; d < dimensions; ++d) value ^= lines[d][(p[d] + o[d]) & (side - 1)];
      sum += value;
    }
    if (sum != magic) return hypercubePlace(p);
  }
  return std::nullopt;
}

std::string numbersOnceInHypercube(const Lines& lines) {
  std::vector<std::uint64_t> seen(static_cast<std::size_t>(cells / 64));
  for (long long k = 0; k < cells; ++k) {
    const int base = lines[1][(k >> 5) & 31] ^ lines[2][(k >> 10) & 31] ^ lines[3][(k >> 15) & 31] ^
                     lines[4][(k >> 20) & 31];
    const int value = base ^ lines[0][k & 31];
    std::uint64_t& word = seen[static_cast<std::size_t>(value >> 6)];
    const std::uint64_t mask = std::uint64_t{1} << (value & 63);
    if ((word & mask) == 0) {
      word |= mask;
      continue;
    }
    auto placeOf = [&](long long cell) {
      int p[dimensions];
      for (int d = 0; d < dimensions; ++d) p[d] = static_cast<int>((cell >> (5 * d)) & 31);
      return hypercubePlace(p);
    };
    long long earlier = 0;
    while ((lines[0][earlier & 31] ^ lines[1][(earlier >> 5) & 31] ^ lines[2][(earlier >> 10) & 31] ^
            lines[3][(earlier >> 15) & 31] ^ lines[4][(earlier >> 20) & 31]) != value)
      ++earlier;
    return std::to_string(value) + " appears twice, at " + placeText(placeOf(earlier)) + " and " +
           placeText(placeOf(k));
  }
  return "";
}

}  // namespace

ArrayCheck checkHypercube(const int (&magicLines)[32][5]) {
  Lines lines;
  for (int t = 0; t < side; ++t)
    for (int d = 0; d < dimensions; ++d) lines[d][t] = magicLines[t][d];

  ArrayCheck check;
  check.first = 0;
  check.last = cells - 1;
  check.sumTypes = hypercube::additionTypes;
  check.positions = cells;
  check.magicConstant = hypercube::magicConstant;
  for (const auto& line : lines)
    for (const int value : line)
      if (value < 0 || value >= cells) {
        check.numbersProblem =
            "magic line entry " + std::to_string(value) + " is outside 0.." + std::to_string(cells - 1);
        return check;
      }
  check.numbersProblem = numbersOnceInHypercube(lines);
  if (!check.numbersProblem.empty()) return check;

  hypercube::HypercubeState s;
  for (int type = 0; type < hypercube::additionTypes; ++type)
    for (int sub = 0; sub < hypercube::subTypeCount(type); ++sub) {
      const Figure f = figureOf(s, type, sub);
      const bool balanced = (f.line && linesBalanced(lines, f)) || (f.corners && cornersBalanced(lines, f));
      if (balanced) continue;
      long long sum = 0;
      if (auto place = firstWrongSum(lines, f, check.magicConstant, sum)) {
        check.sumFailure =
            SumFailure{hypercube::additionTypeLabels[type], hypercube::subTypeLabel(type, sub), *place, sum};
        return check;
      }
    }
  return check;
}

}  // namespace magic_check
