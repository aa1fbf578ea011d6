// The hypercube's text file, byte for byte.
#include "hypercube/core/file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <unistd.h>

#include "hypercube/core/generator.h"
#include "tests/hypercube/fixtures.h"

namespace hypercube::testing {
namespace {

// The file is named by the process id so that test processes running at the same time do not share
// it.
std::string savedBytes(const HypercubeState& state) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("hypercube_file_test_" + std::to_string(::getpid()));
  {
    // The inner scope closes the stream, flushing it before the file is read back.
    std::ofstream out(path, std::ios::binary);
    writeCubeToFile(out, state);
  }
  std::ifstream in(path, std::ios::binary);
  // Binary mode keeps the CR LF line ends as written.
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(path);
  return bytes;
}

TEST(HypercubeFile, FinishedHypercubeFile) {
  HypercubeState state;
  typeTable(state, validTable);
  validate(state, 0);
  // Without a complete verdict the comparison below would be meaningless, so the test stops here.
  ASSERT_EQ(state.good, Verdict::complete);
  keepFinishedHypercube(state);

  // The file starts with an empty line, then the "Magic lines " header and the column headings
  // separated by two tabs.
  std::string expected = "\r\nMagic lines \r\nrow\t\tcolumn\t\tpillar\t\tfile\t\thyper 5-D\r\n";
  for (int t = 0; t < 32; ++t) {
    for (int d = 0; d < 5; ++d) {
      // Each number after the first is preceded by seven spaces and a tab.
      expected += (d ? "       \t" : "") + std::to_string(state.showHypercube[t][d]);
    }
    expected += "\r\n";
  }
  expected += "\r\nBasecube codes \r\n";
  std::stringstream rows(validTable);
  std::string row;
  // Rows are numbered from 1. Numbers below 10 get two spaces after the point so the codes line
  // up, and every code is followed by a space.
  for (int i = 1; std::getline(rows, row, '/'); ++i) {
    std::stringstream cells(row);
    std::string cell;
    expected += std::to_string(i) + (i < 10 ? ".  " : ". ");
    while (cells >> cell) expected += cell + " ";
    expected += "\r\n";
  }
  const std::string bytes = savedBytes(state);
  EXPECT_EQ(bytes, expected);

  // Position 0 of every line is 0; the first text row starts "1.  B1 A0 E7114 ".
  EXPECT_NE(bytes.find("\r\n0       \t0       \t0       \t0       \t0\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("\r\n1.  B1 A0 E7114 D106 C7 \r\n"), std::string::npos);
  EXPECT_NE(bytes.find("\r\n9.  D79 "), std::string::npos);
  EXPECT_NE(bytes.find("\r\n10. E14360 "), std::string::npos);
}

// A default state still writes 62 lines: 3 heading lines, 32 number lines, an empty line,
// "Basecube codes " and 25 rows.
TEST(HypercubeFile, SixtyTwoLinesWithFourSeparatorsPerNumberLine) {
  HypercubeState state;
  state.showHypercube[31][4] = 33554431;
  state.alphaBaseLines[0][0] = "E0";
  const std::string bytes = savedBytes(state);
  int lines = 0;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
    const std::string line = bytes.substr(start, end - start);
    ++lines;
    if (lines >= 4 && lines <= 35) {
      int separators = 0;
      // Stepping on by one from each match start counts separators that do not overlap.
      for (std::size_t at = 0; (at = line.find("       \t", at)) != std::string::npos; ++at) {
        ++separators;
      }
      EXPECT_EQ(separators, 4) << line;
    }
    if (lines == 35) {
      EXPECT_EQ(line.substr(line.size() - 8), "33554431");
    }
    if (lines == 38) {
      // Each empty cell still writes a space, so "E0 " is followed by four more spaces.
      EXPECT_EQ(line, "1.  E0     ");
    }
    if (lines == 62) {
      // Row 25 has one space after its point and five spaces for its empty cells.
      EXPECT_EQ(line, "25.      ");
    }
  }
  // start reaching the size shows that the file ends with CR LF and has nothing after it.
  EXPECT_EQ(start, bytes.size());
  EXPECT_EQ(lines, 62);
}

}  // namespace
}  // namespace hypercube::testing
