// The cube file reader: every saved file comes back byte for byte; every damaged
// file gives one clear error and nothing else.
#include "cube/core/reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "cube/core/setbuttons.h"
#include "tests/cube/saved_cube_files.h"
#include "tests/saved_file_edits.h"

namespace cube::testing {
namespace {

using testing_files::field;
using testing_files::joined;
using testing_files::linesOf;
using testing_files::withField;

// applyCubeFile loads a parsed file into a fresh state; each test reads its results through this.
CubeState opened(const CubeFile& file) {
  CubeState s;
  applyCubeFile(s, file);
  return s;
}

TEST(CubeReader, SavedFilesComeBackByteForByte) {
  // For every saved file, reading it and saving the opened state must give the same bytes.
  for (const auto& saved : savedCubeFiles()) {
    SCOPED_TRACE(saved.name);
    std::string error;
    const auto file = readCubeFile(saved.bytes, error);
    // On failure the reader returns an empty result and fills error, so the assertion prints the
    // reason.
    ASSERT_TRUE(file) << error;
    EXPECT_EQ(savedCubeBytes(opened(*file)), saved.bytes);

    // The same file with LF line ends reads the same.
    const auto lf = readCubeFile(joined(linesOf(saved.bytes), "\n"), error);
    ASSERT_TRUE(lf) << error;
    EXPECT_EQ(savedCubeBytes(opened(*lf)), saved.bytes);
  }
}

TEST(CubeReader, OpenedCubeIsFinishedWithItsResetCopies) {
  // The cube is finished before it is shifted and given offset 1, so the file carries the zero at
  // (3, 5, 1) and the reader must rebuild the unshifted tables as well.
  CubeState shifted = exampleCube();
  finishCube(shifted);
  shifted.xposition = 3;
  shifted.yposition = 5;
  shifted.zposition = 1;
  moveToZeroPosition(shifted);
  shifted.bitCode = 1;
  std::string error;
  const auto file = readCubeFile(savedCubeBytes(shifted), error);
  ASSERT_TRUE(file) << error;
  const CubeState s = opened(*file);

  EXPECT_TRUE(std::equal(std::begin(s.cubArray), std::end(s.cubArray), shifted.cubArray));
  EXPECT_EQ(s.bitCode, 1);
  EXPECT_EQ(s.questionMarks, 0);
  // Reset brings back the cube with its zero at (0, 0, 0); the canonical form is the one found on
  // finishing.
  EXPECT_TRUE(std::equal(std::begin(s.finalArray), std::end(s.finalArray), shifted.finalArray));
  EXPECT_TRUE(std::equal(std::begin(s.finalCode), std::end(s.finalCode), shifted.finalCode));
  EXPECT_TRUE(std::equal(std::begin(s.uniqueCode), std::end(s.uniqueCode), shifted.uniqueCode));
}

// One case: a name for the trace, a function that damages the good bytes, and the exact error
// expected.
struct Damage {
  const char* fault;
  std::function<std::string(const std::string&)> damage;
  std::string error;
};

std::string editLine(const std::string& bytes, int line,
                     const std::function<std::string(const std::string&)>& edit) {
  auto lines = linesOf(bytes);
  // Index 0 of linesOf is the file's empty first line, so the numbering matches the reader's.
  lines[static_cast<std::size_t>(line - 1)] = edit(lines[static_cast<std::size_t>(line - 1)]);
  return joined(lines);
}

TEST(CubeReader, DamagedFilesGiveTheirError) {
  const std::string good = savedCubeFiles().front().bytes;
  const auto lines = linesOf(good);
  // Line 40 is the first row of xy plane 3.
  const std::string a = field(lines[39], 0), b = field(lines[39], 1);
  // The value two later wraps modulo 512, for example 511 becomes 1, so it stays in range and the
  // reader reports a mismatch, not a range error.
  const std::string twoLater = std::to_string((std::stoi(a) + 2) % 512);

  const std::vector<Damage> damages = {
      {"a wrong number",
       [&](auto s) { return editLine(s, 40, [&](auto l) { return withField(l, 0, twoLater); }); },
       "line 40: value " + twoLater + " does not match the array built from the codes (expected " + a + ")"},
      {"two numbers swapped",
       [&](auto s) { return editLine(s, 40, [&](auto l) { return withField(withField(l, 0, b), 1, a); }); },
       "line 40: value " + b + " does not match the array built from the codes (expected " + a + ")"},
      {"a number twice", [&](auto s) { return editLine(s, 40, [&](auto l) { return withField(l, 0, b); }); },
       "line 40: value " + b + " does not match the array built from the codes (expected " + a + ")"},
      {"a wrong magic line value",
       [&](auto s) { return editLine(s, 4, [&](auto l) { return withField(l, 3, "7"); }); },
       "line 4: value 7 does not match the array built from the codes (expected 27)"},
      {"a missing plane row",
       [&](auto s) {
         auto l = linesOf(s);
         l.erase(l.begin() + 24);
         return joined(l);
       },
       "line 27: expected a number, found the end of the line"},
      {"an unknown code", [&](auto s) { return editLine(s, 12, [](auto) { return "4.  C9A0B1"; }); },
       "line 12: unknown code C9"},
      {"an unchosen code", [&](auto s) { return editLine(s, 12, [](auto) { return "4.  ?A0B1"; }); },
       "line 12: an unchosen base line (\"?\"): only finished cubes are saved"},
      {"two C codes in a base cube",
       [&](auto s) { return editLine(s, 9, [](auto) { return "1.  C0C3B0"; }); },
       "line 9: base cube 1 needs one A, one B and one C code"},
      {"a non-uniform code set", [&](auto s) { return editLine(s, 10, [](auto) { return "2.  C0A0B0"; }); },
       "line 10: the codes of base cubes 1 to 2 are not uniform (the cube would not hold every "
       "number once)"},
      {"a wrong zero vector",
       [&](auto s) { return editLine(s, 8, [](auto) { return "Zero offset by vector (1,0,0)"; }); },
       "line 8: the planes are those of \"Zero offset by vector (0,0,0)\""},
      {"a wrong offset",
       [&](auto s) { return editLine(s, 8, [](auto) { return "One offset by vector (0,0,0)"; }); },
       "line 8: the planes are those of \"Zero offset by vector (0,0,0)\""},
      {"a zero vector off the cube",
       [&](auto s) { return editLine(s, 8, [](auto) { return "Zero offset by vector (8,0,0)"; }); },
       "line 8: 8 is out of range (0 to 7)"},
      {"a number out of range",
       [&](auto s) { return editLine(s, 40, [&](auto l) { return withField(l, 2, "600"); }); },
       "line 40: 600 is out of range (0 to 512)"},
      {"a leading zero",
       [&](auto s) {
         return editLine(s, 40, [&](auto l) {
           std::string padded = field(l, 2);
           padded.insert(padded.begin(), '0');
           return withField(l, 2, padded);
         });
       },
       "line 40: the number \"0" + field(lines[39], 2) + "\" has a leading zero"},
      {"a blank after a number", [&](auto s) { return editLine(s, 3, [](auto l) { return l + " "; }); },
       "line 3: unexpected \" \" at the end of the line"},
      {"CR-only line ends",
       [](auto s) {
         std::string out;
         for (char c : s)
           if (c != '\n') out += c;
         return out;
       },
       "line 1: a carriage return without a line feed (line ends must be CR LF or LF)"},
      {"mixed line ends",
       [](auto s) {
         const std::size_t end = s.find("\r\ncolumn");
         s.erase(end, 1);
         return s;
       },
       "line 3: ends in LF while line 1 ends in CR LF"},
      {"a file cut in a line", [&](auto s) { return s.substr(0, s.find(lines[39]) + 3); },
       "line 40: the last line has no line end (the file is cut short)"},
      {"a file cut after a line", [&](auto s) { return s.substr(0, s.find(lines[59])); },
       "line 60: missing: the file ends after line 59 of 98"},
      {"a line too many", [](auto s) { return s + "\r\n"; }, "line 99: unexpected text after the last plane"},
      {"an empty file", [](auto) { return std::string(); }, "the file is empty"},
      {"a binary file",
       [](auto) {
         // Eleven bytes with an LF at the end; the error quotes the first line with its control
         // bytes escaped, against the empty first line of a saved file.
         return std::string(
             "\x7f"
             "ELF\x02\x01\x01\0\0\0\n",
             11);
       },
       "line 1: expected \"\", found \"\\x7FELF\\x02\\x01\\x01\\x00\\x00\\x00\""},
      {"a 10 MB line", [](auto) { return std::string(10 << 20, '7') + "\r\n"; },
       "the file holds more than 1048576 bytes, more than any saved array"},
      {"another program's file",
       [](auto) { return std::string("\r\nMagic lines \r\nrow\t\tcolumn\t\tpillar\r\n"); },
       "line 3: expected a number, found \"\\tcolumn\\t\\tpillar\""},
  };
  for (const auto& d : damages) {
    SCOPED_TRACE(d.fault);
    std::string error;
    const std::string damaged = d.damage(good);
    // Each damage must change the file, or the expected error could not be produced.
    ASSERT_NE(damaged, good);
    EXPECT_FALSE(readCubeFile(damaged, error));
    EXPECT_EQ(error, d.error);
  }
}

TEST(CubeReader, PlanesEditedByHandAreReadWithTheMismatch) {
  const std::string good = savedCubeFiles().front().bytes;
  const auto lines = linesOf(good);
  const std::string a = field(lines[39], 0), b = field(lines[39], 1);
  const std::string edited = editLine(good, 40, [&](auto l) { return withField(withField(l, 0, b), 1, a); });

  // readCubePlanes reads the planes even when they disagree with the codes: error stays empty and
  // the first disagreement goes to mismatch.
  const CubeFileReading reading = readCubePlanes(edited);
  EXPECT_EQ(reading.error, "");
  EXPECT_EQ(reading.mismatch,
            "line 40: value " + b + " does not match the array built from the codes (expected " + a + ")");
  // Line 40 is y = 0 of z = 2: cells (0, 0, 2) and (1, 0, 2).
  EXPECT_EQ(reading.planes[128], std::stoi(b));
  EXPECT_EQ(reading.planes[129], std::stoi(a));
  const auto untouched = readCubePlanes(good);
  EXPECT_EQ(untouched.mismatch, "");
  // From cell 130 on, the edited planes equal those of the untouched file.
  EXPECT_TRUE(std::equal(reading.planes + 130, reading.planes + kCells, untouched.planes + 130));
}

// Every damaged file gives a cube with every number once, or an error; the
// sanitizer build runs this too.
TEST(CubeReader, RandomDamageGivesACubeOrAnError) {
  std::mt19937 random(15);
  const auto files = savedCubeFiles();
  int read = 0;
  // 3000 random damages, cycling over the saved files with a fixed seed so each run tries the same
  // bytes.
  for (int n = 0; n < 3000; ++n) {
    const std::string damaged =
        testing_files::mutated(files[static_cast<std::size_t>(n) % files.size()].bytes, random);
    std::string error;
    const auto file = readCubeFile(damaged, error);
    if (!file) {
      // A refused file must always say why.
      EXPECT_FALSE(error.empty());
      continue;
    }
    ++read;
    EXPECT_EQ(error, "");
    const CubeState s = opened(*file);
    // A file that reads must give a cube that passes isUniform.
    EXPECT_TRUE(isUniform(s.cubArray, 9));
  }
  // Only damage that leaves the cube as it was can read (a flipped byte in a
  // code's letter never does); most damage must be caught.
  EXPECT_LT(read, 300);
}

}  // namespace
}  // namespace cube::testing
