// The hypercube file reader: every saved file comes back byte for byte; every
// damaged file gives one clear error and nothing else.
#include "hypercube/core/reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "hypercube/core/file.h"
#include "tests/hypercube/saved_hypercube_files.h"
#include "tests/saved_file_edits.h"
#include "toolkit/saved_text.h"

namespace hypercube::testing {
namespace {

using testing_files::field;
using testing_files::joined;
using testing_files::linesOf;
using testing_files::withField;

// This is the separator written before every number of a magic line after the first.
const char* const separator = "       \t";

// The parsed file is applied to a fresh state and written again. Matching the saved bytes shows
// that the reader kept everything the writer uses.
std::string reopenedBytes(const HypercubeFile& file) {
  HypercubeState state;
  applyHypercubeFile(state, file);
  std::ostringstream out;
  writeCubeToFile(out, state);
  return out.str();
}

TEST(HypercubeReader, SavedFilesComeBackByteForByte) {
  for (const auto& saved : savedHypercubeFiles()) {
    SCOPED_TRACE(saved.name);
    std::string error;
    const auto file = readHypercubeFile(saved.bytes, error);
    ASSERT_TRUE(file) << error;
    EXPECT_EQ(reopenedBytes(*file), saved.bytes);

    // The same file with LF-only line ends must read back to the CR LF bytes, since the writer
    // always writes CR LF.
    const auto lf = readHypercubeFile(joined(linesOf(saved.bytes), "\n"), error);
    ASSERT_TRUE(lf) << error;
    EXPECT_EQ(reopenedBytes(*lf), saved.bytes);
  }
}

// Opening a file must give the same state as typing its table: complete, order 25, no warning, and
// all four forms of every cell equal.
TEST(HypercubeReader, OpenedHypercubeIsVerifiedAndComplete) {
  std::string error;
  const auto file = readHypercubeFile(savedHypercubeBytes(validTable), error);
  ASSERT_TRUE(file) << error;
  HypercubeState state;
  applyHypercubeFile(state, *file);
  HypercubeState typed;
  typeTable(typed, validTable);
  EXPECT_EQ(state.good, Verdict::complete);
  EXPECT_EQ(state.order, 25);
  EXPECT_EQ(state.warning, Warning::none);
  for (int r = 0; r < 25; ++r)
    for (int d = 0; d < 5; ++d) {
      EXPECT_EQ(state.baseLines[r][d], typed.baseLines[r][d]);
      EXPECT_EQ(state.baseLineAlpha[r][d], typed.baseLineAlpha[r][d]);
      EXPECT_EQ(state.baseLineNumeric[r][d], typed.baseLineNumeric[r][d]);
      EXPECT_EQ(state.alphaBaseLines[r][d], typed.alphaBaseLines[r][d]);
    }
}

// A named fault, the edit that makes it from a good file, and the exact error it must give.
struct Damage {
  const char* fault;
  std::function<std::string(std::string)> damage;
  std::string error;
};

// Line numbers count from 1, as in the error messages.
std::string editLine(const std::string& bytes, int line,
                     const std::function<std::string(const std::string&)>& edit) {
  auto lines = linesOf(bytes);
  lines[static_cast<std::size_t>(line - 1)] = edit(lines[static_cast<std::size_t>(line - 1)]);
  return joined(lines);
}

TEST(HypercubeReader, DamagedFilesGiveTheirError) {
  const std::string good = savedHypercubeFiles().front().bytes;
  const auto lines = linesOf(good);
  // Line 12 holds entry 8 of the five magic lines.
  const std::string a = field(lines[11], 1, separator), b = field(lines[11], 2, separator);
  // Adding 3 modulo 2^25 keeps the value within 0 to 33554431, so the error is a mismatch rather
  // than a range error.
  const std::string other = std::to_string((std::stoi(a) + 3) % (1 << 25));

  const std::vector<Damage> damages = {
      {"a wrong number",
       [&](auto s) { return editLine(s, 12, [&](auto l) { return withField(l, 1, other, separator); }); },
       "line 12: value " + other + " does not match the array built from the codes (expected " + a + ")"},
      {"two numbers swapped",
       [&](auto s) {
         // After the swap, the first mismatch found is number 1 holding b where a was expected.
         return editLine(s, 12,
                         [&](auto l) { return withField(withField(l, 1, b, separator), 2, a, separator); });
       },
       "line 12: value " + b + " does not match the array built from the codes (expected " + a + ")"},
      {"a missing magic line entry",
       [&](auto s) {
         auto l = linesOf(s);
         l.erase(l.begin() + 11);
         return joined(l);
       },
       "line 35: expected a number, found the end of the line"},
      {"a missing row",
       [&](auto s) {
         auto l = linesOf(s);
         l.erase(l.begin() + 40);
         return joined(l);
       },
       "line 41: expected \"4.  \", found \"5.  B0 C6 D56 A0\"..."},
      {"an unknown code",
       [&](auto s) { return editLine(s, 40, [](auto) { return "3.  C9 B1 D17 A0 E4835 "; }); },
       "line 40: unknown code C9"},
      {"an E line past the last",
       [&](auto s) { return editLine(s, 40, [](auto) { return "3.  C7 B1 D17 A0 E32768 "; }); },
       "line 40: unknown code E32768"},
      {"a code with a leading zero",
       [&](auto s) { return editLine(s, 40, [](auto) { return "3.  C7 B1 D017 A0 E4835 "; }); },
       "line 40: unknown code D017"},
      {"a row without its E line",
       [&](auto s) { return editLine(s, 40, [](auto) { return "3.  C7 B1 D17 A0 D5 "; }); },
       "line 40: row 3 needs one base line of each letter A, B, C, D and E"},
      {"a non-uniform table",
       [&](auto s) { return editLine(s, 39, [](auto) { return "2.  B1 A0 E7114 D106 C7 "; }); },
       "line 39: the base lines of rows 1 to 2 are not uniform (the hypercube would not hold every "
       "number once)"},
      {"a number out of range",
       [&](auto s) {
         // 33554432 is one past the largest value, 2^25 - 1.
         return editLine(s, 12, [&](auto l) { return withField(l, 4, "33554432", separator); });
       },
       "line 12: 33554432 is out of range (0 to 33554431)"},
      {"a tab for the separator",
       [&](auto s) {
         return editLine(s, 12, [&](auto l) {
           const std::size_t at = l.find(separator);
           // Removing the seven spaces leaves only the tab, and the error quotes up to 16
           // characters after the separator.
           l.erase(at, 7);
           return l;
         });
       },
       "line 12: expected \"       \\t\" before number 2, found " +
           toolkit::excerpt(lines[11].substr(lines[11].find(separator) + 7), 16)},
      {"CR-only line ends",
       [](auto s) {
         std::string out;
         for (char c : s)
           if (c != '\n') out += c;
         return out;
       },
       "line 1: a carriage return without a line feed (line ends must be CR LF or LF)"},
      {"a file cut in a row", [&](auto s) { return s.substr(0, s.size() - 5); },
       "line 62: the last line has no line end (the file is cut short)"},
      {"a file cut after a line", [&](auto s) { return s.substr(0, s.find(lines[50])); },
       "line 51: missing: the file ends after line 50 of 62"},
      {"a line too many", [](auto s) { return s + "\r\n"; }, "line 63: unexpected text after the last row"},
      {"an empty file", [](auto) { return std::string(); }, "the file is empty"},
      {"a 10 MB line", [](auto) { return std::string(10 << 20, '7') + "\r\n"; },
       "the file holds more than 1048576 bytes, more than any saved array"},
  };
  // ASSERT_NE makes sure each damage really changes the file, and the error must match word for
  // word.
  for (const auto& d : damages) {
    SCOPED_TRACE(d.fault);
    std::string error;
    const std::string damaged = d.damage(good);
    ASSERT_NE(damaged, good);
    EXPECT_FALSE(readHypercubeFile(damaged, error));
    EXPECT_EQ(error, d.error);
  }
}

// Every damaged file gives a verified table or an error; the sanitizer build
// runs this too.
TEST(HypercubeReader, RandomDamageGivesAHypercubeOrAnError) {
  // A fixed seed makes the 400 mutations repeatable; they cycle through the three saved files.
  std::mt19937 random(15);
  const auto files = savedHypercubeFiles();
  for (int n = 0; n < 400; ++n) {
    const std::string damaged =
        testing_files::mutated(files[static_cast<std::size_t>(n) % files.size()].bytes, random);
    std::string error;
    const auto file = readHypercubeFile(damaged, error);
    // A refused file must explain itself. An accepted one must report no error and give a complete
    // verdict once applied.
    if (!file) {
      EXPECT_FALSE(error.empty());
      continue;
    }
    EXPECT_EQ(error, "");
    HypercubeState state;
    applyHypercubeFile(state, *file);
    EXPECT_EQ(state.good, Verdict::complete);
  }
}

}  // namespace
}  // namespace hypercube::testing
