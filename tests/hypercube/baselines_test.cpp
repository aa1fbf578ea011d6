// Base lines: codes, their shape, and their texts.
#include "hypercube/core/baselines.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

namespace hypercube {
namespace {

TEST(HypercubeBaseLines, ExampleCodes) {
  EXPECT_EQ(lineCode(1, 1), 0x66666666);
  EXPECT_EQ(lineCode(2, 2), 0x2D2D2D2D);
  EXPECT_EQ(lineCode(3, 127), 0x7F807F80);
  EXPECT_EQ(lineCode(4, 0), 0x0000FFFF);
  EXPECT_EQ(lineCode(4, 32767), 0x7FFF8000);
  EXPECT_EQ(lineCode(0, 0), 0x55555555);
}

// Every base line is a block of 2h bits, k over its complement, repeated; its
// text names it back.
TEST(HypercubeBaseLines, EveryLineIsBalancedAndNamedByItsText) {
  for (int letter = 0; letter < letterCount; ++letter) {
    const int h = 1 << letter;
    const std::uint32_t low = (1u << h) - 1;
    for (int k = 0; k < linesPerLetter[letter]; ++k) {
      const auto code = static_cast<std::uint32_t>(lineCode(letter, k));
      const std::uint32_t block =
          (static_cast<std::uint32_t>(k) << h) | (~static_cast<std::uint32_t>(k) & low);
      std::uint32_t expected = 0;
      for (int at = 0; at < 32; at += 2 * h) expected |= block << at;
      ASSERT_EQ(code, expected) << elements[letter] << k;
      ASSERT_EQ(std::popcount(code), 16);
      ASSERT_EQ(baseLineText(static_cast<int>(code)), lineText(elements[letter], k));
    }
  }
  EXPECT_EQ(baseLineText(lineCode(3, 127)), "D127");
  EXPECT_EQ(baseLineText(lineCode(1, 0)), "B0");
}

TEST(HypercubeBaseLines, LetterSumsOfRows) {
  std::uint32_t sum = 0;
  for (int pattern : letterPatterns) sum += static_cast<std::uint32_t>(pattern);
  EXPECT_EQ(sum, lettersOfFullRow);
  EXPECT_EQ(sum - static_cast<std::uint32_t>(patternD), lettersWithoutD);
  EXPECT_EQ(sum - static_cast<std::uint32_t>(patternE), lettersWithoutE);
}

TEST(HypercubeBaseLines, MessagesOfTheResultCodes) {
  // validate's own warnings have a message (and are the table's faults); the
  // searches' warnings are drawn by the edit screen with its own texts.
  const struct {
    Warning warning;
    const char* text;
  } warnings[] = {
      {Warning::none, ""},
      {Warning::firstRowIncomplete, "Complete first base hypercube"},
      {Warning::partialRow, "Partial rows must have five entries"},
      {Warning::skippedRow, "Rows cannot be skipped"},
      {Warning::rowLacksLetter, "Rows need A, B, C, D, and E base lines"},
      {Warning::dScanNeedsRow, ""},
      {Warning::eGroupIncompatible, ""},
      {Warning::rowSearchRowsInvalid, ""},
  };
  for (const auto& w : warnings) {
    EXPECT_STREQ(warningText(w.warning), w.text);
    EXPECT_EQ(isTableFault(w.warning), *w.text != '\0') << w.text;
  }
  EXPECT_STREQ(goodText(Verdict::passed), "Combination Verified");
  EXPECT_STREQ(goodText(Verdict::incompatible), "Incompatible Combination");
  EXPECT_STREQ(goodText(Verdict::complete), "");
  EXPECT_STREQ(goodText(Verdict::none), "");
}

}  // namespace
}  // namespace hypercube
