// magic-check's array checks: saved arrays pass; a number twice and two numbers swapped
// are found, at a place where the array really fails.
#include "tools/magic_check/array_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "cube/core/checker.h"
#include "cube/core/reader.h"
#include "hypercube/core/checker.h"
#include "hypercube/core/reader.h"
#include "tesseract/core/checker.h"
#include "tesseract/core/reader.h"
#include "tests/cube/saved_cube_files.h"
#include "tests/hypercube/saved_hypercube_files.h"
#include "tests/tesseract/saved_tesseract_files.h"

namespace magic_check {
namespace {

// The sum of the cube's figure (type, sub type by label) at a place counted from 1.
long long cubeSum(const int* planes, const SumFailure& f) {
  int type = 0;
  while (cube::typeLabels[type] != f.type) ++type;
  int sub = 0;
  while (cube::subTypeLabels[type][sub] != f.subType) ++sub;
  cube::CubeState s;
  cube::vector cells[8];
  cube::addCheck(s, type, sub, f.place[0] - 1, f.place[1] - 1, f.place[2] - 1, cells);
  long long sum = 0;
  for (const auto& c : cells)
    sum += planes[static_cast<int>(c.x) + 8 * static_cast<int>(c.y) + 64 * static_cast<int>(c.z)];
  return sum;
}

TEST(CubeCheck, SavedCubesPassInTheirNumbering) {
  for (const auto& saved : cube::testing::savedCubeFiles()) {
    SCOPED_TRACE(saved.name);
    const auto reading = cube::readCubePlanes(saved.bytes);
    const ArrayCheck check = checkCube(reading.planes);
    EXPECT_TRUE(check.passed());
    EXPECT_EQ(check.first, reading.file.offset);
    EXPECT_EQ(check.last, 511 + reading.file.offset);
    EXPECT_EQ(check.magicConstant, 2044 + 8 * reading.file.offset);
    EXPECT_EQ(check.sumTypes, 20);
    EXPECT_EQ(check.positions, 512);
  }
}

TEST(CubeCheck, ANumberTwiceIsFoundWithBothPlaces) {
  auto reading = cube::readCubePlanes(cube::testing::savedCubeFiles().front().bytes);
  int* planes = reading.planes;
  planes[130] = planes[129];  // (2, 0, 2) takes the value of (1, 0, 2)
  const ArrayCheck check = checkCube(planes);
  EXPECT_EQ(check.numbersProblem, std::to_string(planes[129]) + " appears twice, at (2,1,3) and (3,1,3)");
  EXPECT_FALSE(check.sumFailure);
}

TEST(CubeCheck, SwappedNumbersBreakASumWhereTheCubeReallyFails) {
  auto reading = cube::readCubePlanes(cube::testing::savedCubeFiles().front().bytes);
  int* planes = reading.planes;
  std::swap(planes[129], planes[300]);
  const ArrayCheck check = checkCube(planes);
  EXPECT_EQ(check.numbersProblem, "");
  ASSERT_TRUE(check.sumFailure);
  EXPECT_NE(check.sumFailure->sum, 2044);
  EXPECT_EQ(cubeSum(planes, *check.sumFailure), check.sumFailure->sum);
}

TEST(TesseractCheck, SavedTesseractsPassAndSwappedNumbersFail) {
  // A random build with its zero moved, counted from 1 (the journey's file, counted
  // from 0, is checked through the command line).
  const auto files = tesseract::testing::savedTesseractFiles();
  const ArrayCheck passing = checkTesseract(tesseract::readTesseractPlanes(files[2].bytes).planes);
  EXPECT_TRUE(passing.passed());
  EXPECT_EQ(passing.first, 1);
  EXPECT_EQ(passing.magicConstant, 524296);
  auto planes = tesseract::readTesseractPlanes(files[0].bytes).planes;
  std::swap(planes[17], planes[40000]);
  const ArrayCheck check = checkTesseract(planes);
  EXPECT_EQ(check.numbersProblem, "");
  ASSERT_TRUE(check.sumFailure);
  // The place: w, x, y, z counted from 1; the sum there really is what was reported.
  const SumFailure& f = *check.sumFailure;
  const auto& names = tesseract::typeNames();
  const int type = static_cast<int>(std::find(names.begin(), names.end(), f.type) - names.begin());
  const auto& labels = tesseract::subTypeLabels(type);
  const int sub = static_cast<int>(std::find(labels.begin(), labels.end(), f.subType) - labels.begin());
  auto s = std::make_unique<tesseract::TesseractState>();
  tesseract::addCheck(*s, type, sub, f.place[0] - 1, f.place[1] - 1, f.place[2] - 1, f.place[3] - 1);
  long long sum = 0;
  for (std::size_t k = 0; k < 16; ++k)
    sum += planes[static_cast<std::size_t>(s->waddPos[k] + 16 * s->xaddPos[k] + 256 * s->yaddPos[k] +
                                           4096 * s->zaddPos[k])];
  EXPECT_EQ(sum, f.sum);
  EXPECT_NE(sum, 524280);
}

struct HypercubeLines {
  int lines[32][5];
};

HypercubeLines journeyLines() {
  std::string error;
  const auto file =
      hypercube::readHypercubeFile(hypercube::testing::savedHypercubeFiles().front().bytes, error);
  HypercubeLines h;
  std::copy(&file->magicLines[0][0], &file->magicLines[0][0] + 160, &h.lines[0][0]);
  return h;
}

// The sum of the checker's line at a place, from the checker itself.
long long hypercubeSum(const HypercubeLines& h, int type, int sub, const int* start) {
  hypercube::HypercubeState s;
  for (int t = 0; t < 32; ++t)
    for (int d = 0; d < 5; ++d) hypercube::magicLine(s, d)[t] = h.lines[t][d];
  s.type = type;
  s.subType = sub;
  std::copy(start, start + 5, s.slide);
  hypercube::addCheck(s);
  return s.sumNums[32];
}

TEST(HypercubeCheck, SavedHypercubesPassAndTheirSumsAgreeWithTheChecker) {
  for (const auto& saved : hypercube::testing::savedHypercubeFiles()) {
    SCOPED_TRACE(saved.name);
    std::string error;
    const auto file = hypercube::readHypercubeFile(saved.bytes, error);
    const ArrayCheck check = checkHypercube(file->magicLines);
    EXPECT_TRUE(check.passed()) << check.numbersProblem;
    EXPECT_EQ(check.positions, 33554432);
    EXPECT_EQ(check.magicConstant, 536870896);
  }
  const HypercubeLines h = journeyLines();
  // What the bit counts conclude, the checker confirms at random places.
  std::mt19937 random(15);
  for (int n = 0; n < 2000; ++n) {
    const int type = static_cast<int>(random() % 8);
    const int sub = static_cast<int>(random() % static_cast<unsigned>(hypercube::subTypeCount(type)));
    int start[5];
    for (int& p : start) p = static_cast<int>(random() % 32);
    ASSERT_EQ(hypercubeSum(h, type, sub, start), 536870896);
  }
}

TEST(HypercubeCheck, SwappedEntriesOfAMagicLineBreakADiagonal) {
  // Exchanging two entries of a magic line moves whole slices: every number is still
  // there once and the 1-D lines still add up, but diagonals through them do not.
  HypercubeLines h = journeyLines();
  std::swap(h.lines[3][1], h.lines[20][1]);
  const ArrayCheck check = checkHypercube(h.lines);
  EXPECT_EQ(check.numbersProblem, "");
  ASSERT_TRUE(check.sumFailure);
  const SumFailure& f = *check.sumFailure;
  EXPECT_EQ(f.type, "2-D diagonals");
  int type = 1, sub = 0;
  while (hypercube::subTypeLabel(type, sub) != f.subType) ++sub;
  int start[5];
  for (int d = 0; d < 5; ++d) start[d] = f.place[static_cast<std::size_t>(d)] - 1;
  EXPECT_EQ(hypercubeSum(h, type, sub, start), f.sum);
  EXPECT_NE(f.sum, 536870896);
}

TEST(HypercubeCheck, ANumberTwiceIsFound) {
  HypercubeLines h = journeyLines();
  h.lines[5][4] = h.lines[6][4];  // the z slices 6 and 7 (from 1) now hold the same numbers
  const ArrayCheck check = checkHypercube(h.lines);
  const int value = h.lines[0][0] ^ h.lines[0][1] ^ h.lines[0][2] ^ h.lines[0][3] ^ h.lines[5][4];
  EXPECT_EQ(check.numbersProblem, std::to_string(value) + " appears twice, at (1,1,1,1,6) and (1,1,1,1,7)");
}

}  // namespace
}  // namespace magic_check
