#pragma once

#include <cstdint>
#include <string>

#include "hypercube/core/state.h"

namespace hypercube {

// The five letters of base lines, A to E. A base line's code is its letter
// pattern times (index + 1): a block of 2h bits, k over its complement, repeated
// along the 32 positions; position t is bit 31 - t.
inline constexpr int letterCount = 5;
inline constexpr int patternA = 0x55555555;
inline constexpr int patternB = 0x33333333;
inline constexpr int patternC = 0x0F0F0F0F;
inline constexpr int patternD = 0x00FF00FF;
inline constexpr int patternE = 0x0000FFFF;
inline constexpr int letterPatterns[letterCount] = {patternA, patternB, patternC, patternD, patternE};
inline constexpr int linesPerLetter[letterCount] = {1, 2, 8, 128, 32768};
// The letters used in texts; the sixth stands for "no letter".
inline constexpr char elements[] = "ABCDE-";

// Sums (32-bit, wrapping) of the letter patterns of one row: all five letters,
// and the four left when D or E is missing (the rows that the scans complete).
inline constexpr std::uint32_t lettersOfFullRow = 0x98979895u;
inline constexpr std::uint32_t lettersWithoutD = 0x97989796u;
inline constexpr std::uint32_t lettersWithoutE = 0x98969896u;

inline constexpr int positions = 32;             // order of the hypercube
inline constexpr int tableRows = 25;             // base hypercubes, one bit of every number each
inline constexpr int tableColumns = 5;           // dimensions v, w, x, y, z
inline constexpr int candidateCount = 125;       // entries of the candidate list
inline constexpr int magicConstant = 536870896;  // 16 x (2^25 - 1)

// Code of base line `index` of `letter` (0 = A ... 4 = E).
constexpr int lineCode(int letter, int index) {
  return static_cast<int>(static_cast<std::uint32_t>(letterPatterns[letter]) *
                          static_cast<std::uint32_t>(index + 1));
}

// Text of a base line from its letter ('A' to 'E') and index: "D" and 12 give "D12".
std::string lineText(char letter, int index);

// Text form of a code ("A0", "B1", "C7", "D127", "E32767"). The letter is found
// by testing for a multiple of the A, C, D and E patterns in this order; any
// other code counts as a B line ("B0" for 0x33333333, else "B1").
std::string baseLineText(int code);

// Whether the warning is one of validate's own (a fault of the table's rows), which the
// VERIFY control shows in place of its label.
bool isTableFault(Warning warning);

// Messages of validate's results (its own warnings, the verdicts passed and
// incompatible); an empty text for the others, which have no message of their own.
const char* warningText(Warning warning);
const char* goodText(Verdict good);

}  // namespace hypercube
