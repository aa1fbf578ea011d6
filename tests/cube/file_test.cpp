/*
 * Checks the saved cube file byte for byte. The file holds the magic lines, then the base cube
 * codes with the offset line, then eight xy planes of eight tab-separated rows, every line ending
 * in CR LF. exampleValue rebuilds each cell straight from the base line strings, so the expected
 * planes do not come from the builder. The other tests check the one offset and a shifted zero
 * position.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "cube/core/cube_numbers.h"
#include "cube/core/file.h"
#include "tests/cube/example_cube.h"
#include "tests/cube/saved_cube_files.h"

namespace cube {
namespace {

using testing::savedCubeBytes;

// The example cube's slots as listed with its conformations.
constexpr int kExampleSlots[9][3] = {{4, 0, 1}, {7, 0, 1}, {9, 0, 1}, {4, 0, 2}, {4, 1, 0},
                                     {4, 2, 0}, {1, 4, 0}, {1, 7, 0}, {0, 1, 4}};

// Cell value straight from the base line strings: bit i of the number is the
// XOR of the three strings of base cube i at the cell, first base cube highest.
int exampleValue(int x, int y, int z) {
  int value = 0;
  for (int i = 0; i < 9; ++i) {
    // The three digits of base cube i at x, y and z are XORed; cube 0 adds its bit times 256, cube
    // 8 adds it times 1.
    const int bit = (popcodes[kExampleSlots[i][0]][x] - '0') ^ (popcodes[kExampleSlots[i][1]][y] - '0') ^
                    (popcodes[kExampleSlots[i][2]][z] - '0');
    value += bit << (8 - i);
  }
  return value;
}

TEST(CubeFile, ExampleCubeBytes) {
  std::string expected =
      "\r\nMagic lines \r\n"
      "row\t0\t65\t134\t199\t504\t441\t382\t319\r\n"
      "column\t0\t488\t27\t499\t6\t494\t29\t501\r\n"
      "pillar\t0\t62\t480\t478\t1\t63\t481\t479\r\n"
      "\r\nBasecube codes\r\n"
      "Zero offset by vector (0,0,0)\r\n"
      "1.  C0A0B0\r\n2.  C3A0B0\r\n3.  C5A0B0\r\n4.  C0A0B1\r\n5.  C0B0A0\r\n"
      "6.  C0B1A0\r\n7.  B0C0A0\r\n8.  B0C3A0\r\n9.  A0B0C0\r\n\r\n";
  for (int z = 0; z < 8; ++z) {
    // Each plane is a heading, eight rows and a blank line, 10 lines in all.
    expected += "xy plane " + std::to_string(z + 1) + "\r\n";
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        if (x) expected += '\t';
        expected += std::to_string(exampleValue(x, y, z));
      }
      expected += "\r\n";
    }
    expected += "\r\n";
  }
  // The stated plane rows of the example.
  EXPECT_NE(expected.find("xy plane 1\r\n0\t65\t134\t"), std::string::npos);
  EXPECT_NE(expected.find("\r\n488\t425\t366\t303\t16\t81\t150\t215\r\n"), std::string::npos);

  const std::string bytes = savedCubeBytes(testing::exampleCube());
  EXPECT_EQ(bytes, expected);
  size_t lines = 0;
  // There is 1 empty line, 4 magic line lines, 1 blank, 2 headings, 9 codes and 1 blank, making
  // 18, plus 8 planes of 10 lines: 98.
  for (size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at + 2)) ++lines;
  EXPECT_EQ(lines, 98u);
  // The file opens with CR LF, so its first LF follows directly on a CR.
  EXPECT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1);  // no bare line feed at the start
}

std::vector<std::string> lines(const std::string& bytes) {
  std::vector<std::string> out;
  // Splits on CR LF only; text after the last CR LF is dropped, and the leading empty line is kept
  // as entry 0.
  for (size_t start = 0, end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    out.push_back(bytes.substr(start, end - start));
  return out;
}

TEST(CubeFile, OffsetOneRaisesOnlyThePlanes) {
  CubeState s = testing::exampleCube();
  const auto zero = lines(savedCubeBytes(s));
  s.bitCode = 1;
  const auto one = lines(savedCubeBytes(s));
  ASSERT_EQ(zero.size(), 98u);
  ASSERT_EQ(one.size(), 98u);
  EXPECT_EQ(one[7], "One offset by vector (0,0,0)");
  for (size_t i = 0; i < 98; ++i) {
    // Entries 0 to 17 are the header, with the offset line at 7. From 18 on, each plane has its
    // heading at offset 0, value rows at 1 to 8 and a blank at 9; for example, entry 19 is plane
    // 1's first row and 27 its blank.
    const bool planeValues = i >= 18 && (i - 18) % 10 >= 1 && (i - 18) % 10 <= 8;
    if (i == 7) continue;
    if (!planeValues) {
      EXPECT_EQ(one[i], zero[i]) << i;
      continue;
    }
    std::istringstream a(zero[i]), b(one[i]);
    int u, v, count = 0;
    // Every plane value rises by exactly one while the header lines stay the same: the offset only
    // affects the planes.
    while (a >> u && b >> v) {
      EXPECT_EQ(v, u + 1);
      ++count;
    }
    EXPECT_EQ(count, 8) << i;
  }
}

TEST(CubeFile, ShiftedZeroPosition) {
  CubeState s = testing::exampleCube();
  s.xposition = 3, s.yposition = 5, s.zposition = 1;
  // codeReorder applies the zero position to the numbers before they are saved.
  codeReorder(s);
  const std::string bytes = savedCubeBytes(s);
  auto value = [&s](int x, int y, int z) { return std::to_string(s.cubArray[cellIndex(x, y, z)]); };
  std::string row = "row", column = "column", pillar = "pillar";
  // The magic lines run through the zero cell: the row at y = 5, z = 1, the column at x = 3, z = 1
  // and the pillar at x = 3, y = 5.
  for (int i = 0; i < 8; ++i) {
    (row += '\t') += value(i, 5, 1);
    (column += '\t') += value(3, i, 1);
    (pillar += '\t') += value(3, 5, i);
  }
  EXPECT_NE(bytes.find("\r\n" + row + "\r\n" + column + "\r\n" + pillar + "\r\n"), std::string::npos);
  EXPECT_EQ(value(3, 5, 1), "0");
  EXPECT_NE(bytes.find("\r\nZero offset by vector (3,5,1)\r\n"), std::string::npos);
}

}  // namespace
}  // namespace cube
